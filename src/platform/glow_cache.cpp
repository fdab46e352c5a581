#include "platform/glow_cache.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>

namespace lv {
namespace {

constexpr std::uint64_t kGlowKeepFrames = 300;
constexpr int kPasses = 3;  // three box passes come close to a gaussian

// One box pass over n samples spaced `stride` apart; samples beyond the ends read as `outside`.
void boxPass(std::uint8_t* data, int n, int stride, int radius, std::uint8_t outside, std::vector<std::uint8_t>& row) {
    row.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) row[static_cast<std::size_t>(i)] = data[i * stride];
    auto at = [&](int i) -> int { return i < 0 || i >= n ? outside : row[static_cast<std::size_t>(i)]; };
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += at(i);
    for (int i = 0; i < n; ++i) {
        data[i * stride] = static_cast<std::uint8_t>((sum + window / 2) / window);
        sum += at(i + radius + 1) - at(i - radius);
    }
}

// Glow alpha for an RGBA32 picture: outer = blurred alpha around the shape, inner = blurred
// transparency inside it. Returns an RGBA32 surface sized to hold the whole glow.
SurfacePtr blurredAlpha(SDL_Surface* pixels, int radiusX, int radiusY, double strength, bool inner) {
    const int w = pixels->w, h = pixels->h;
    const int padX = kPasses * radiusX, padY = kPasses * radiusY;  // how far the glow spreads
    const int bw = w + 2 * padX, bh = h + 2 * padY;
    const std::uint8_t outside = inner ? 255 : 0;
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh), outside);
    if (SDL_LockSurface(pixels) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot lock a picture for its glow: %s", SDL_GetError());
        return nullptr;
    }
    const auto* src = static_cast<const std::uint8_t*>(pixels->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t a = src[y * pixels->pitch + x * 4 + 3];  // RGBA32: alpha is the fourth byte
            alpha[static_cast<std::size_t>((y + padY) * bw + x + padX)] = inner ? 255 - a : a;
        }

    std::vector<std::uint8_t> row;
    if (radiusX > 0)
        for (int y = 0; y < bh; ++y)
            for (int pass = 0; pass < kPasses; ++pass) boxPass(&alpha[static_cast<std::size_t>(y * bw)], bw, 1, radiusX, outside, row);
    if (radiusY > 0)
        for (int x = 0; x < bw; ++x)
            for (int pass = 0; pass < kPasses; ++pass) boxPass(&alpha[static_cast<std::size_t>(x)], bh, bw, radiusY, outside, row);

    // An inner glow lives inside the shape only, so it needs no margin.
    const int ow = inner ? w : bw, oh = inner ? h : bh;
    SurfacePtr out{SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!out) {
        SDL_UnlockSurface(pixels);
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot make a glow surface: %s", SDL_GetError());
        return nullptr;
    }
    auto* dst = static_cast<std::uint8_t*>(out->pixels);
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            int sx = inner ? x + padX : x, sy = inner ? y + padY : y;
            double a = std::min(255.0, alpha[static_cast<std::size_t>(sy * bw + sx)] * strength);
            if (inner) a = a * src[y * pixels->pitch + x * 4 + 3] / 255.0;
            dst[y * out->pitch + x * 4 + 3] = static_cast<std::uint8_t>(std::lround(a));
        }
    SDL_UnlockSurface(pixels);
    return out;
}

void tint(SDL_Surface* surface, unsigned rgb) {
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            std::uint8_t* p = bytes + y * surface->pitch + x * 4;  // RGBA32
            p[0] = static_cast<std::uint8_t>(rgb >> 16);
            p[1] = static_cast<std::uint8_t>(rgb >> 8);
            p[2] = static_cast<std::uint8_t>(rgb);
        }
}

}  // namespace

GlowCache::GlowCache(SDL_Renderer* renderer) : renderer_(renderer) {}

void GlowCache::setPixelsPerUnit(double scale) {
    if (scale == pixelsPerUnit_) return;
    pixelsPerUnit_ = scale;
    glows_.clear();
}

const GlowTexture* GlowCache::glow(const PictureInfo& picture, const std::function<SDL_Surface*()>& pixels, int density,
                                   const Glow& g, std::uint64_t frame) {
    // Radii are whole pixels, so a tweened blur makes a handful of glows, not one per frame.
    const int radiusX = static_cast<int>(std::lround(std::max(0.0, g.blurX) * density / kPasses));
    const int radiusY = static_cast<int>(std::lround(std::max(0.0, g.blurY) * density / kPasses));
    const int quarters = static_cast<int>(std::lround(std::clamp(g.strength, 0.0, 255.0) * 4));
    Key key{&picture, radiusX, radiusY, quarters, g.inner};
    auto found = glows_.find(key);
    if (found == glows_.end()) {
        GlowTexture made;
        SDL_Surface* source = pixels();
        if (source) made.pixels = blurredAlpha(source, radiusX, radiusY, quarters / 4.0, g.inner);
        // Blurred at the picture's own density, then sized to the output like the picture.
        double factor = pixelsPerUnit_ / density;
        if (made.pixels && std::abs(factor - 1) > 1e-9) made.pixels = resampled(made.pixels.get(), factor);
        double mx = g.inner ? 0 : double(kPasses * radiusX) / density;
        double my = g.inner ? 0 : double(kPasses * radiusY) / density;
        made.local = {picture.originX - mx, picture.originY - my, picture.width + 2 * mx, picture.height + 2 * my};
        found = glows_.emplace(key, std::move(made)).first;
    }
    GlowTexture& glow = found->second;
    glow.lastUsed = frame;
    if (!glow.pixels) return nullptr;
    if (!glow.texture || glow.tint != g.color) {
        tint(glow.pixels.get(), g.color);
        glow.tint = g.color;
        glow.texture = makeTexture(renderer_, glow.pixels.get());
    }
    return glow.texture ? &glow : nullptr;
}

void GlowCache::sweep(std::uint64_t frame) {
    std::erase_if(glows_, [frame](const auto& g) { return frame - g.second.lastUsed > kGlowKeepFrames; });
}

}  // namespace lv
