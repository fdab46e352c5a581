#pragma once
// Textures made from CPU pixels: pictures once for the renderer's life, text while it is shown.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/symbol.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace lv {

class AsyncPictureLoader;
class PictureLoader;
class TextRenderer;

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
using AheadLoader = AsyncPictureLoader;  // a page without threads: its worker decodes ahead
#else
using AheadLoader = PictureLoader;
#endif

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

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
    // A fresh copy of the picture's pixels, as surface() gives them, safe to call from any thread
    // and owned by the caller; null when it cannot be loaded (surface() then says why).
    virtual SurfacePtr decode(const std::string& picture) const;
    // Makes ahead whatever a tap needs to test the picture, safe to call from any thread; taps
    // that come first make it themselves.
    virtual void prepareHitMask(const std::string& picture);
    // The file the picture's pixels are read from, for a decoder of its own; empty when none.
    virtual std::string fileOf(const std::string&) const { return {}; }
    // The picture's pixels at density(), decoded by that decoder: the source may keep what it
    // would otherwise decode the picture for (its hit mask).
    virtual void decodedElsewhere(const std::string&, SDL_Surface*) {}
};

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// A blended, linearly filtered texture of the surface, in the pixel format the renderer's output
// blends fastest with. Null (logged) on failure.
TexturePtr makeTexture(SDL_Renderer* renderer, SDL_Surface* surface);

// The RGBA32 surface resized by `factor` with linear filtering, as RGBA32 or as `format` (a 32-bit
// format with alpha); null (logged) on failure.
SurfacePtr resampled(SDL_Surface* surface, double factor);
SurfacePtr resampled(SDL_Surface* surface, double factor, std::uint32_t format);

// The picture's pixels resized by `factor` (when it is not 1) and in `format`, with whether every
// pixel is opaque; null pixels (logged) on failure. The pixels are the source's own memory or the
// resized copy, never a converted one besides.
struct PreparedPicture {
    SurfacePtr pixels;
    SurfacePtr storage;  // the memory `pixels` reads, when `pixels` only points into it
    bool opaque = false;
};
PreparedPicture preparePicture(SurfacePtr pixels, double factor, std::uint32_t format);

// A blended texture to draw into, in the same pixel format. Null (logged) on failure.
TexturePtr makeTargetTexture(SDL_Renderer* renderer, int w, int h);

struct PictureTexture {
    TexturePtr texture;  // at the output's pixels per design unit, so unscaled clips blit 1:1
    bool opaque = false;  // every pixel fully opaque: may be copied without blending
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;  // the frame that last drew it
    std::uint64_t lastTurn = 0;  // the order of that draw among all, so a frame's own order counts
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
    // marks it as used now: beyond a memory budget the least recently drawn pictures are freed,
    // never those of this frame or the one before.
    const PictureTexture* picture(const std::string& name, std::uint64_t frame);
    // The frame is drawn: back within the budget, keeping only what it drew.
    void endFrame(std::uint64_t frame);
    // The budget holds this many screens of pictures at the output size, whatever that size is.
    static constexpr double kScreensKept = 3;
    std::size_t pictureBudgetBytes() const;

    // Pictures to make ready off the main thread before they are drawn (the newest list wins),
    // within a budget of kScreensPrepared screens at the output size. Each screen prepared costs
    // about 3 MB at 1.5x; a fourth took 20 slow frames off the playthrough but put a room with
    // music 6 MB further over its memory budget.
    void prepareAhead(const std::vector<std::string>& pictures);
    static constexpr double kScreensPrepared = 3;
    // Gives the preparing up to `ms` to finish; true when nothing is left to prepare.
    bool settle(double ms);

    // The text rasterized at pxPerUnit output pixels per design unit; null for empty text or
    // when the font is missing. `frame` marks it as used now.
    const TextTexture* text(const std::string& text, const TextStyle& style, double pxPerUnit, std::uint64_t frame);

    // Forgets the pictures that had no pixels, so the next draw asks the source again.
    void forgetMissing();

    // Frees text not shown for a while, so changing labels do not pile up.
    void sweep(std::uint64_t frame);

private:
    SDL_Renderer* renderer_;
    SurfaceSource& pictures_;
    TextRenderer& textRenderer_;
    double pixelsPerUnit_ = 1;
    std::uint32_t format_;  // the textures' pixel format
    std::unique_ptr<AheadLoader> loader_;  // made with the first list of pictures to prepare
    // Frees the least recently drawn pictures until `incomingBytes` more fit in the budget.
    void keepWithinBudget(std::uint64_t keepFrom, std::size_t incomingBytes = 0);
    std::size_t screenBytes() const;

    std::unordered_map<std::string, PictureTexture> pictureTextures_;  // null textures: known failures
    std::set<std::string> hinted_;  // the newest list of pictures a tap may show next
    std::size_t pictureBytes_ = 0;
    std::uint64_t turns_ = 0;  // pictures asked for so far
    std::unordered_map<std::string, TextTexture> textTextures_;
    std::string key_;  // reused for lookups, so a shown text costs no allocation
};

}  // namespace lv
