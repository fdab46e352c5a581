#pragma once
// Draws the display tree with an SDL_Renderer: pictures, text, lines, masks, glows and 3D clips.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/stage.hpp"
#include "platform/glow_cache.hpp"
#include "platform/text_renderer.hpp"
#include "platform/texture_cache.hpp"

namespace lv {

class PictureStore;

// Also told by the stage which pictures come next, and makes them ready off the main thread.
class Renderer : public PictureHints {
public:
    // The renderer, pictures and text renderer must outlive this object.
    Renderer(SDL_Renderer* renderer, PictureStore& pictures, TextRenderer& text);
    Renderer(SDL_Renderer* renderer, SurfaceSource& pictures, TextRenderer& text);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Output pixels per design unit.
    void setOutputScale(double scale);
    double outputScale() const { return scale_; }

    // Clears to black and draws the whole tree; presenting is left to the caller.
    void draw(const Stage& stage);

    void drawnSoon(const std::vector<std::string>& pictures) override { textures_.prepareAhead(pictures); }
    // Gives the pictures being made ready up to `ms` to finish; true when none is left.
    bool settle(double ms) { return textures_.settle(ms); }
    // Pictures that had no pixels are asked for again when next drawn.
    void forgetMissingPictures() { textures_.forgetMissing(); }

private:
    Renderer(SDL_Renderer* renderer, std::unique_ptr<SurfaceSource> owned, SurfaceSource* borrowed, TextRenderer& text);

    bool isMask(const Clip* c) const;
    void collectMasks(const Clip& c);
    void drawClip(const Clip& c, const Affine& parentToPixels, double parentAlpha);
    void drawBody(const Clip& c, const Affine& toPixels, double alpha);
    void drawPicture(const PictureInfo& picture, const Affine& toPixels, double alpha);
    // Whether `local` drawn through toPixels falls inside the target's viewport and the mask.
    bool inView(const Rect& local, const Affine& toPixels) const;
    void drawGlows(const Clip& c, const Affine& toPixels, double alpha, const Glow& glow);
    void drawGlow(const PictureInfo& picture, const Affine& toPixels, double alpha, const Glow& glow);
    void drawLines(const LineSurface& lines, const Affine& toPixels, double alpha);
    void drawText(const Clip& c, const Affine& toPixels, double alpha);
    void draw3D(const Clip& c, const Affine& parentToPixels, double alpha);
    bool prepareOffscreen(int w, int h);
    // One textured (or, without texture, filled) quad over `local`.
    void quad(SDL_Texture* texture, const Rect& local, const Affine& toPixels, SDL_Color color);
    // Corners in order top-left, top-right, bottom-right, bottom-left: the order the software
    // renderer recognises as a plain rectangle and blits fast.
    void quad(SDL_Texture* texture, const Point (&local)[4], const SDL_FPoint (&uv)[4], const Affine& toPixels,
              SDL_Color color);
    void applyClip();

    SDL_Renderer* sdl_;
    std::unique_ptr<SurfaceSource> ownedSource_;
    TextureCache textures_;
    GlowCache glows_;
    double scale_ = 1;
    std::uint64_t frame_ = 0;
    std::vector<const Clip*> masks_;  // clips used as masks this frame, sorted

    // The space being drawn: the stage, or a 3D clip's own space inside its offscreen texture.
    const Clip* space_ = nullptr;
    Affine spaceToPixels_;
    bool clipping_ = false;
    SDL_Rect clip_{};

    bool targetsWork_ = true;
    TexturePtr offscreen_;
    int offscreenW_ = 0, offscreenH_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> gridIndices_;
};

// Writes what the renderer has drawn as a PNG. Failures are logged and return false.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& path);

}  // namespace lv
