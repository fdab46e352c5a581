#pragma once
// Textures made from CPU pixels: pictures once for the renderer's life, text while it is shown.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/geometry.hpp"
#include "engine/symbol.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace lv {

class TextRenderer;

// Where the renderer gets a picture's pixels: the picture store in the game, plain surfaces in tests.
class SurfaceSource {
public:
    virtual ~SurfaceSource() = default;
    // The picture as SDL_PIXELFORMAT_RGBA32, owned by the source; null when it cannot be loaded.
    virtual SDL_Surface* surface(const std::string& picture) = 0;
    // Surface pixels per design unit.
    virtual int density() const = 0;
    // The caller has what it needs from the picture's pixels; the source may let them go.
    virtual void release(const std::string& picture) = 0;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// A blended, linearly filtered texture of the surface, in the pixel format the renderer's output
// blends fastest with. Null (logged) on failure.
TexturePtr makeTexture(SDL_Renderer* renderer, SDL_Surface* surface);

// The RGBA32 surface resized by `factor` with linear filtering; null (logged) on failure.
SurfacePtr resampled(SDL_Surface* surface, double factor);

// A blended texture to draw into, in the same pixel format. Null (logged) on failure.
TexturePtr makeTargetTexture(SDL_Renderer* renderer, int w, int h);

struct PictureTexture {
    TexturePtr texture;  // at the output's pixels per design unit, so unscaled clips blit 1:1
    bool opaque = false;  // every pixel fully opaque: may be copied without blending
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
};

struct TextTexture {
    TexturePtr texture;  // glyphs in their colour: unmodulated blits are the fast ones
    Rect local;          // where it goes, in the text clip's design units
    std::uint64_t lastUsed = 0;
};

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, SurfaceSource& pictures, TextRenderer& text);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    SurfaceSource& pictures() { return pictures_; }

    // Output pixels per design unit; a change remakes the picture textures at the new size.
    void setPixelsPerUnit(double scale);

    // The picture's texture; null when it has no pixels (the source says why, once). `frame`
    // marks it as used now: beyond a memory budget the least recently drawn pictures are freed.
    const PictureTexture* picture(const std::string& name, std::uint64_t frame);
    static constexpr std::size_t kPictureBudgetBytes = 8u << 20;

    // The text rasterized at pxPerUnit output pixels per design unit; null for empty text or
    // when the font is missing. `frame` marks it as used now.
    const TextTexture* text(const std::string& text, const TextStyle& style, double pxPerUnit, std::uint64_t frame);

    // Frees text not shown for a while, so changing labels do not pile up.
    void sweep(std::uint64_t frame);

private:
    SDL_Renderer* renderer_;
    SurfaceSource& pictures_;
    TextRenderer& textRenderer_;
    double pixelsPerUnit_ = 1;
    void keepWithinBudget(std::uint64_t frame);

    std::unordered_map<std::string, PictureTexture> pictureTextures_;  // null textures: known failures
    std::size_t pictureBytes_ = 0;
    std::unordered_map<std::string, TextTexture> textTextures_;
    std::string key_;  // reused for lookups, so a shown text costs no allocation
};

}  // namespace lv
