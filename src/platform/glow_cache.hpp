#pragma once
// Glow textures: a picture's alpha blurred on the CPU, made once per picture and glow shape.
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>

#include "engine/clip.hpp"
#include "platform/texture_cache.hpp"

namespace lv {

struct GlowTexture {
    // Tinted in its pixels rather than by the vertices: unmodulated blits are several times
    // faster in the software renderer. Only the glow's alpha is left to the draw.
    TexturePtr texture;
    Rect local;  // where it goes, in design units of the picture's clip
    SurfacePtr pixels;  // the glow's alpha with the tint, kept to retint
    unsigned tint = 0;
    std::uint64_t lastUsed = 0;
};

class GlowCache {
public:
    explicit GlowCache(SDL_Renderer* renderer);

    // Output pixels per design unit; glows are made at that size and remade when it changes.
    void setPixelsPerUnit(double scale);

    // The glow of the picture for glow's blur, strength, inner flag and colour (its alpha is left
    // to the caller). pixels is the picture at `density` pixels per design unit.
    // `pixels` is asked for only when the glow is not cached yet.
    const GlowTexture* glow(const PictureInfo& picture, const std::function<SDL_Surface*()>& pixels, int density,
                            const Glow& glow, std::uint64_t frame);

    // Frees glows not drawn for a while, so a tweened blur does not pile up.
    void sweep(std::uint64_t frame);

private:
    // picture (the catalog's, which outlives the renderer), blur radius x and y in pixels,
    // strength in quarters, inner
    using Key = std::tuple<const PictureInfo*, int, int, int, bool>;

    SDL_Renderer* renderer_;
    double pixelsPerUnit_ = 1;
    std::map<Key, GlowTexture> glows_;
};

}  // namespace lv
