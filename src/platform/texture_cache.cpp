#include "platform/texture_cache.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>

#include "engine/stage.hpp"
#include "platform/picture_loader.hpp"
#include "platform/picture_loader_page.hpp"
#include "platform/text_renderer.hpp"

namespace lv {
namespace {

constexpr std::uint64_t kTextKeepFrames = 300;

// The software renderer blends a texture fastest when it has the output's own channel order.
// A window tells its format; an offscreen surface is the RGBA32 the pictures come in.
Uint32 preferredFormat(SDL_Renderer* renderer) {
    // An XBGR window still gets ABGR textures, because the pictures and glyphs need an alpha
    // channel.
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (!window) return SDL_PIXELFORMAT_RGBA32;
    switch (SDL_GetWindowPixelFormat(window)) {
        case SDL_PIXELFORMAT_ABGR8888:
        case SDL_PIXELFORMAT_XBGR8888: return SDL_PIXELFORMAT_ABGR8888;
        default: return SDL_PIXELFORMAT_ARGB8888;
    }
}

bool isOpaque(SDL_Surface* surface) {
    // If the pixels cannot be read the picture counts as not opaque, which costs only the faster
    // copy without blending.
    if (SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h && opaque; ++y)
        for (int x = 0; x < surface->w && opaque; ++x) opaque = bytes[y * surface->pitch + x * 4 + 3] == 255;  // RGBA32
    SDL_UnlockSurface(surface);
    return opaque;
}

// RGBA32 bytes rewritten where they lie into the surface's own 32-bit format with alpha.
void reorderFromRgba(SDL_Surface* surface) {
    const SDL_PixelFormat& f = *surface->format;
    if (f.format == SDL_PIXELFORMAT_RGBA32) return;
    for (int y = 0; y < surface->h; ++y) {
        auto* p = static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x, p += 4) {
            const Uint32 v = Uint32(p[0]) << f.Rshift | Uint32(p[1]) << f.Gshift | Uint32(p[2]) << f.Bshift |
                             Uint32(p[3]) << f.Ashift;
            std::memcpy(p, &v, 4);
        }
    }
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

SurfacePtr SurfaceSource::decode(const std::string&) const { return nullptr; }

void SurfaceSource::prepareHitMask(const std::string&) {}

void TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

TexturePtr makeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    Uint32 format = preferredFormat(renderer);
    SDL_Surface* converted = nullptr;
    if (surface->format->format != format) {
        converted = SDL_ConvertSurfaceFormat(surface, format, 0);
        if (!converted) {
            SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot convert a surface for a texture: %s", SDL_GetError());
            return nullptr;
        }
    }
    TexturePtr texture{SDL_CreateTextureFromSurface(renderer, converted ? converted : surface)};
    // The texture has its own copy of the pixels by now. Without a conversion this frees null,
    // which SDL ignores; the caller's surface is left alone.
    SDL_FreeSurface(converted);
    if (!texture) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot create a texture: %s", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SurfacePtr resampled(SDL_Surface* surface, double factor) { return resampled(surface, factor, SDL_PIXELFORMAT_RGBA32); }

SurfacePtr resampled(SDL_Surface* surface, double factor, std::uint32_t format) {
    int w = std::max(1, static_cast<int>(std::lround(surface->w * factor)));
    int h = std::max(1, static_cast<int>(std::lround(surface->h * factor)));
    SurfacePtr out{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)};
    // Stretched as RGBA32 straight into the output's memory, its channels then put in order where
    // they lie: the picture is never copied once more to change its format.
    SurfacePtr asRgba{out ? SDL_CreateRGBSurfaceWithFormatFrom(out->pixels, w, h, 32, out->pitch, SDL_PIXELFORMAT_RGBA32)
                          : nullptr};
    if (!asRgba || SDL_SoftStretchLinear(surface, nullptr, asRgba.get(), nullptr) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot resize a picture to %dx%d: %s", w, h, SDL_GetError());
        return nullptr;
    }
    reorderFromRgba(out.get());
    return out;
}

PreparedPicture preparePicture(SurfacePtr pixels, double factor, std::uint32_t format) {
    PreparedPicture out;
    out.opaque = isOpaque(pixels.get());
    if (std::abs(factor - 1) > 1e-9) {
        out.pixels = resampled(pixels.get(), factor, format);
        return out;
    }
    // Unresized, the pixels are put in the format where they lie and read through a surface of
    // that format.
    out.pixels.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels->pixels, pixels->w, pixels->h, 32, pixels->pitch, format));
    if (!out.pixels) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot convert a picture: %s", SDL_GetError());
        return out;
    }
    reorderFromRgba(out.pixels.get());
    out.storage = std::move(pixels);
    return out;
}

TexturePtr makeTargetTexture(SDL_Renderer* renderer, int w, int h) {
    TexturePtr texture{SDL_CreateTexture(renderer, preferredFormat(renderer), SDL_TEXTUREACCESS_TARGET, w, h)};
    if (!texture) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot create a %dx%d render target: %s", w, h, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

TextureCache::TextureCache(SDL_Renderer* renderer, SurfaceSource& pictures, TextRenderer& text)
    : renderer_(renderer), pictures_(pictures), textRenderer_(text), format_(preferredFormat(renderer)) {}

// Destroys the cached textures, so the cache has to go before the renderer: SDL_DestroyRenderer()
// frees its textures itself and would leave these pointers dangling.
TextureCache::~TextureCache() = default;

void TextureCache::setPixelsPerUnit(double scale) {
    if (scale == pixelsPerUnit_) return;
    pixelsPerUnit_ = scale;
    // Pointers returned by picture() die here, and pictures that failed are tried again. Text
    // stays, since its key carries its own scale.
    pictureTextures_.clear();
    pictureBytes_ = 0;
}

std::size_t TextureCache::screenBytes() const {
    return static_cast<std::size_t>(Stage::kWidth * Stage::kHeight * pixelsPerUnit_ * pixelsPerUnit_ * 4);
}

std::size_t TextureCache::pictureBudgetBytes() const { return static_cast<std::size_t>(kScreensKept * screenBytes()); }

void TextureCache::prepareAhead(const std::vector<std::string>& pictures) {
    hinted_ = std::set<std::string>(pictures.begin(), pictures.end());
    std::vector<std::string> missing;
    for (const std::string& p : pictures)
        if (!pictureTextures_.count(p)) missing.push_back(p);
    if (!loader_) {
        if (missing.empty()) return;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        // A page draws its 1x pictures unscaled: twice the screens still hold half a 2x window's bytes,
        // and reach past the rooms one arrow away to the close-ups of this one.
        loader_ = pagePictureLoader(pictures_, format_, static_cast<std::size_t>(2 * kScreensPrepared * screenBytes()));
#else
        // The loader's thread reads only what does not change under it: the source's files and
        // the format, fixed for the renderer's life.
        loader_ = std::make_unique<PictureLoader>(
            [&source = pictures_, format = format_](const std::string& picture, double pixelsPerUnit) -> std::optional<PreparedPicture> {
                // The mask first: at 2x it is read from the 1x file, which is let go before the
                // larger one is decoded.
                source.prepareHitMask(picture);
                SurfacePtr pixels = source.decode(picture);
                if (!pixels) return std::nullopt;
                PreparedPicture made = preparePicture(std::move(pixels), pixelsPerUnit / source.density(), format);
                if (!made.pixels) return std::nullopt;
                return made;
            },
            static_cast<std::size_t>(kScreensPrepared * screenBytes()));
#endif
    }
    loader_->want(missing, pixelsPerUnit_);
}

bool TextureCache::settle(double ms) { return !loader_ || loader_->settle(ms); }

const PictureTexture* TextureCache::picture(const std::string& name, std::uint64_t frame) {
    auto found = pictureTextures_.find(name);
    if (found == pictureTextures_.end()) {
        PictureTexture made;
        std::optional<PreparedPicture> ready = loader_ ? loader_->take(name, pixelsPerUnit_) : std::nullopt;
        SurfacePtr sized;
        SDL_Surface* used = nullptr;
        if (ready) {
            made.opaque = ready->opaque;
            used = ready->pixels.get();
        } else if (SDL_Surface* pixels = pictures_.surface(name)) {
            made.opaque = isOpaque(pixels);
            // Resized once here rather than stretched at every draw: a 1:1 blit is several
            // times cheaper for the software renderer.
            double factor = pixelsPerUnit_ / pictures_.density();
            sized = std::abs(factor - 1) > 1e-9 ? resampled(pixels, factor, format_) : nullptr;
            // Whatever holds the pixels from here on, the source's copy would only add to the peak.
            if (sized) pictures_.release(name);
            used = sized ? sized.get() : pixels;
        }
        if (used) {
            made.bytes = std::size_t(used->w) * std::size_t(used->h) * 4;
            // Room is made before the texture is, so the budget and the newcomer never coexist.
            // The frame before likely draws again what it drew: keeping it spares reloading it
            // later in this very frame when this frame alone needs more than the budget.
            keepWithinBudget(frame - 1, made.bytes);
            made.texture = makeTexture(renderer_, used);
            if (!ready && !sized) pictures_.release(name);
        }
        pictureBytes_ += made.bytes;
        found = pictureTextures_.emplace(name, std::move(made)).first;
    }
    found->second.lastUsed = frame;
    found->second.lastTurn = ++turns_;
    return found->second.texture ? &found->second : nullptr;
}

void TextureCache::endFrame(std::uint64_t frame) {
    keepWithinBudget(frame);
    if (loader_) loader_->start();
}

void TextureCache::keepWithinBudget(std::uint64_t keepFrom, std::size_t incomingBytes) {
    // Rooms and close-ups not seen lately go first; what was drawn from frame keepFrom on stays.
    // Within a frame, what was drawn first goes first: the room left behind rather than the bar
    // and the menus drawn over every room. What a tap may show next goes last: it was left out
    // of the pictures to prepare as it was here already.
    auto before = [this](const auto& a, const auto& b) {
        const bool aNext = hinted_.count(a.first) > 0, bNext = hinted_.count(b.first) > 0;
        return aNext != bNext ? bNext : a.second.lastTurn < b.second.lastTurn;
    };
    while (pictureBytes_ + incomingBytes > pictureBudgetBytes()) {
        auto oldest = pictureTextures_.end();
        for (auto it = pictureTextures_.begin(); it != pictureTextures_.end(); ++it)
            if (it->second.texture && it->second.lastUsed < keepFrom &&
                (oldest == pictureTextures_.end() || before(*it, *oldest)))
                oldest = it;
        if (oldest == pictureTextures_.end()) return;
        pictureBytes_ -= oldest->second.bytes;
        pictureTextures_.erase(oldest);
    }
}

const TextTexture* TextureCache::text(const std::string& text, const TextStyle& style, double pxPerUnit,
                                      std::uint64_t frame) {
    if (text.empty()) return nullptr;
    // The key holds everything that changes the pixels or their place. Sizes and scale go in as
    // thousandths, so 1.5 becomes 1500 and tiny float differences share an entry. The text comes
    // last because it may contain the separator itself.
    key_.clear();
    key_ += std::to_string(style.color);
    key_ += '|';
    key_ += style.font;
    key_ += '|';
    key_ += std::to_string(std::lround(style.size * 1000));
    key_ += '|';
    key_ += style.align;
    key_ += '|';
    key_ += std::to_string(std::lround(style.width * 1000));
    key_ += '|';
    key_ += std::to_string(std::lround(pxPerUnit * 1000));
    key_ += '|';
    key_ += text;
    auto found = textTextures_.find(key_);
    if (found == textTextures_.end()) {
        TextTexture made;
        if (TextImage image = textRenderer_.rasterize(text, style, pxPerUnit); image.pixels) {
            made.texture = makeTexture(renderer_, image.pixels.get());
            made.local = image.local;
        }
        // Stored even without a texture, so text that cannot be drawn is not rasterized again each
        // frame while it is shown.
        found = textTextures_.emplace(key_, std::move(made)).first;
    }
    found->second.lastUsed = frame;
    return found->second.texture ? &found->second : nullptr;
}

void TextureCache::forgetMissing() {
    std::erase_if(pictureTextures_, [this](const auto& p) {
        if (p.second.texture) return false;
        pictureBytes_ -= p.second.bytes;
        return true;
    });
}

void TextureCache::sweep(std::uint64_t frame) {
    // Text last used in frame 100 survives the sweep of frame 400 and goes at 401. The subtraction
    // is unsigned, so `frame` must not be below a stored stamp.
    std::erase_if(textTextures_, [frame](const auto& t) { return frame - t.second.lastUsed > kTextKeepFrames; });
}

}  // namespace lv
