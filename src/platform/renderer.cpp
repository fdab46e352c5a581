/*
 * Draws a stage by walking its clips recursively. draw() gathers the masks, then drawClip()
 * settles visibility, alpha and clipping for a clip and passes it to drawBody(), which recurses
 * into the children, or to draw3D(), which runs drawBody() into a texture first. Transforms and
 * alpha travel down as arguments, while the clip rectangle and the current space are members that
 * have to be put back after a masked or 3D clip. Textures come from caches that are told the frame
 * number. saveScreenshot() stands apart and reads back what was drawn.
 */
#include "platform/renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/picture_store.hpp"
#include "platform/png_bytes.hpp"
#include "platform/whole_file.hpp"

namespace lv {
namespace {

constexpr int kGrid = 8;             // a 3D clip is drawn as kGrid x kGrid quads
constexpr int kMaxOffscreen = 2048;  // pixels per side of a 3D clip's texture
constexpr int kMaxLinePieces = 1024;  // texture repeats per line segment
constexpr std::uint64_t kSweepEvery = 60;  // frames between frees of unused text and glows
constexpr double kTextScaleStep = 20;  // text is rasterized at scales rounded to 1/20

// Passes a PictureStore off as a SurfaceSource. It holds only a reference, so the store has to
// outlive it. Ownership differs by method: surface() returns pixels the store still owns, while
// decode() wraps a fresh copy that the caller frees through SurfacePtr.
class StoreSurfaces : public SurfaceSource {
public:
    explicit StoreSurfaces(PictureStore& store) : store_(store) {}
    SDL_Surface* surface(const std::string& picture) override { return store_.surface(picture); }
    int density() const override { return store_.density(); }
    void release(const std::string& picture) override { store_.release(picture); }
    SurfacePtr decode(const std::string& picture) const override { return SurfacePtr{store_.decode(picture)}; }
    std::string fileOf(const std::string& picture) const override { return store_.file(picture); }
    void decodedElsewhere(const std::string& picture, SDL_Surface* pixels) override { store_.learnMask(picture, pixels); }
    void prepareHitMask(const std::string& picture) override { store_.prepareMask(picture); }

private:
    PictureStore& store_;
};

// Clamping comes first so that the cast cannot wrap: 1.2 gives 255, and 0.5 gives 127.5, rounded
// to 128.
Uint8 toByte(double unit) { return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0, 1.0) * 255)); }

// Red sits in the highest of the three bytes: 0xff8000 becomes 255, 128, 0. The shifts bind
// tighter than the masks, so no parentheses are needed.
SDL_Color colorOf(unsigned rgb, double alpha) {
    return {static_cast<Uint8>(rgb >> 16 & 0xff), static_cast<Uint8>(rgb >> 8 & 0xff), static_cast<Uint8>(rgb & 0xff),
            toByte(alpha)};
}

// The determinant is the factor by which areas grow, so its root is a mean scale: 2 across and 8
// down give 4. Mirroring makes it negative, hence the abs.
double pixelsPerUnit(const Affine& m) { return std::sqrt(std::abs(m.determinant())); }

// Pixels covered by r, rounded outwards.
SDL_Rect pixelRect(const Rect& r) {
    // A span from 1.2 to 3.5 becomes pixels 1 to 4, three wide, so partly covered pixels are kept.
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.right())), y1 = static_cast<int>(std::ceil(r.bottom()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, PictureStore& pictures, TextRenderer& text)
    : Renderer(renderer, std::make_unique<StoreSurfaces>(pictures), nullptr, text) {}

Renderer::Renderer(SDL_Renderer* renderer, SurfaceSource& pictures, TextRenderer& text)
    : Renderer(renderer, nullptr, &pictures, text) {}

// Exactly one of owned and borrowed is set by the public constructors. ownedSource_ is declared
// before textures_, so it exists when the cache receives a reference to it and is destroyed only
// after the cache is gone.
Renderer::Renderer(SDL_Renderer* renderer, std::unique_ptr<SurfaceSource> owned, SurfaceSource* borrowed,
                   TextRenderer& text)
    : sdl_(renderer),
      ownedSource_(std::move(owned)),
      textures_(renderer, ownedSource_ ? *ownedSource_ : *borrowed, text),
      glows_(renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot query the renderer: %s", SDL_GetError());
        targetsWork_ = false;
    } else {
        targetsWork_ = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    }
    if (!targetsWork_) SDL_Log("renderer has no render targets: 3D clips are drawn flat");
    for (int j = 0; j < kGrid; ++j)
        for (int i = 0; i < kGrid; ++i) {
            // Corners are numbered row by row, kGrid + 1 to a row, and each cell becomes two
            // triangles. The first cell of the second row has tl 9, tr 10, bl 18 and br 19.
            // draw3D() has to push its vertices in this same order.
            int tl = j * (kGrid + 1) + i, tr = tl + 1, bl = tl + kGrid + 1, br = bl + 1;
            gridIndices_.insert(gridIndices_.end(), {tl, tr, br, tl, br, bl});
        }
}

Renderer::~Renderer() = default;

// The caches and scale_ have to change together: drawLines() divides a texture's width by scale_
// to get its length in design units.
void Renderer::setOutputScale(double scale) {
    scale_ = scale;
    textures_.setPixelsPerUnit(scale);
    glows_.setPixelsPerUnit(scale);
}

void Renderer::draw(const Stage& stage) {
    ++frame_;
    clipping_ = false;
    applyClip();
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    // The game first, then the overlay tier over it.
    const Clip* tiers[] = {stage.root(), stage.overlay()};
    // Masks of both tiers are known before anything is drawn, because a mask may come earlier in
    // the tree than the clip that uses it and would otherwise be painted. Sorting is what lets
    // isMask() use a binary search.
    masks_.clear();
    for (const Clip* tier : tiers)
        if (tier) collectMasks(*tier);
    std::sort(masks_.begin(), masks_.end());
    space_ = nullptr;
    spaceToPixels_ = {scale_, 0, 0, scale_, 0, 0};
    for (const Clip* tier : tiers)
        if (tier) drawClip(*tier, spaceToPixels_, 1);
    textures_.endFrame(frame_);
    if (frame_ % kSweepEvery == 0) {
        textures_.sweep(frame_);
        glows_.sweep(frame_);
    }
}

// Hidden clips are walked too, and a mask shared by several clips is listed more than once, which
// does not disturb the search.
void Renderer::collectMasks(const Clip& c) {
    if (const Clip* m = c.mask()) masks_.push_back(m);
    for (int i = 0; i < c.numChildren(); ++i) collectMasks(*c.childAt(i));
}

bool Renderer::isMask(const Clip* c) const { return std::binary_search(masks_.begin(), masks_.end(), c); }

void Renderer::applyClip() { SDL_RenderSetClipRect(sdl_, clipping_ ? &clip_ : nullptr); }

// Alpha multiplies down the tree: a clip at 0.5 inside a parent at 0.5 draws at 0.25. A clip at
// zero therefore ends the walk for its whole subtree. The early returns all come before clip_ is
// changed, so they have nothing to restore.
void Renderer::drawClip(const Clip& c, const Affine& parentToPixels, double parentAlpha) {
    if (!c.visible() || isMask(&c)) return;
    const double alpha = parentAlpha * c.alpha();
    if (alpha <= 0) return;

    const bool wasClipping = clipping_;
    const SDL_Rect outer = clip_;
    const Clip* m = c.mask();
    if (m) {
        // A mask works as a pixel rectangle around its bounds, not by its shape. The bounds are
        // taken in the space being drawn, which is the stage or the enclosing 3D clip. Nested
        // masks intersect, and when nothing is left the clip and its children are skipped.
        SDL_Rect r = pixelRect(spaceToPixels_.applyToRect(m->bounds(space_)));
        if (clipping_ && !SDL_IntersectRect(&r, &outer, &r)) return;
        if (r.w <= 0 || r.h <= 0) return;
        clip_ = r;
        clipping_ = true;
        applyClip();
    }
    // There is a single offscreen texture, so a 3D clip inside another one is drawn flat into the
    // outer clip's texture.
    if (c.is3D() && space_ == nullptr && targetsWork_)
        draw3D(c, parentToPixels, alpha);
    else
        drawBody(c, parentToPixels * c.localTransform(), alpha);
    if (m) {
        clipping_ = wasClipping;
        clip_ = outer;
        applyClip();
    }
}

void Renderer::drawBody(const Clip& c, const Affine& toPixels, double alpha) {
    // The order here is the stacking order. An outer glow goes beneath everything, and an inner
    // glow on the clip's own picture goes right above that picture but below lines, text and
    // children. An inner glow on a container has to wait until the children it tints are drawn. A
    // glow with no alpha or strength counts as none.
    const Glow* glow = c.glow() && c.glow()->alpha > 0 && c.glow()->strength > 0 ? &*c.glow() : nullptr;
    const bool innerGlowOnOwnPicture = glow && glow->inner && c.picture();
    if (glow && !glow->inner) drawGlows(c, toPixels, alpha, *glow);
    if (c.picture()) drawPicture(*c.picture(), toPixels, alpha);
    if (innerGlowOnOwnPicture) drawGlows(c, toPixels, alpha, *glow);
    if (c.lineSurface()) drawLines(*c.lineSurface(), toPixels, alpha);
    if (c.isText()) drawText(c, toPixels, alpha);
    for (int i = 0; i < c.numChildren(); ++i) drawClip(*c.childAt(i), toPixels, alpha);
    if (glow && glow->inner && !innerGlowOnOwnPicture) drawGlows(c, toPixels, alpha, *glow);
}

void Renderer::quad(SDL_Texture* texture, const Point (&local)[4], const SDL_FPoint (&uv)[4], const Affine& toPixels,
                    SDL_Color color) {
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Point p = toPixels.apply(local[i]);
        v[i] = {{static_cast<float>(p.x), static_cast<float>(p.y)}, color, uv[i]};
    }
    SDL_RenderGeometry(sdl_, texture, v, 4, kIndices, 6);
}

void Renderer::quad(SDL_Texture* texture, const Rect& r, const Affine& toPixels, SDL_Color color) {
    const Point corners[4] = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
    static constexpr SDL_FPoint kFull[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad(texture, corners, kFull, toPixels, color);
}

bool Renderer::inView(const Rect& local, const Affine& toPixels) const {
    SDL_Rect view;
    SDL_RenderGetViewport(sdl_, &view);
    // With no overlap between mask and viewport nothing can show, so the picture is skipped before
    // a texture is asked for.
    if (clipping_ && !SDL_IntersectRect(&view, &clip_, &view)) return false;
    // A pixel's margin: what merely touches the edge may still tint it when filtered.
    const Rect around{view.x - 1.0, view.y - 1.0, view.w + 2.0, view.h + 2.0};
    return toPixels.applyToRect(local).intersects(around);
}

void Renderer::drawPicture(const PictureInfo& picture, const Affine& toPixels, double alpha) {
    const Rect local{picture.originX, picture.originY, picture.width, picture.height};
    // Panels parked off the stage and icons not held are never made into textures.
    if (!inView(local, toPixels)) return;
    const PictureTexture* t = textures_.picture(picture.name, frame_);
    if (!t) return;
    // The byte is what decides about blending, so an alpha of 0.999 already counts as full:
    // 254.745 rounds to 255.
    const Uint8 a = toByte(alpha);
    // Copying beats blending by far in the software renderer; full-screen backgrounds are opaque.
    SDL_SetTextureBlendMode(t->texture.get(), t->opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    quad(t->texture.get(), local, toPixels, {255, 255, 255, a});
}

// The glow of a clip's own picture or, for a container, of its direct children's pictures:
// the game puts glows on the clips that group a hotspot's pictures.
void Renderer::drawGlows(const Clip& c, const Affine& toPixels, double alpha, const Glow& glow) {
    if (c.picture()) {
        drawGlow(*c.picture(), toPixels, alpha, glow);
        return;
    }
    for (int i = 0; i < c.numChildren(); ++i) {
        const Clip& k = *c.childAt(i);
        // Repeats the tests drawClip() makes, since these glows are drawn outside it and a hidden
        // child or a mask must not leave a glow behind.
        if (!k.visible() || !k.picture() || isMask(&k) || k.alpha() <= 0) continue;
        drawGlow(*k.picture(), toPixels * k.localTransform(), alpha * k.alpha(), glow);
    }
}

void Renderer::drawGlow(const PictureInfo& picture, const Affine& toPixels, double alpha, const Glow& glow) {
    SurfaceSource& source = textures_.pictures();
    // The pixels are loaded only if the glow cache calls the lambda. They are released right
    // after, because drawing needs just the finished glow texture.
    const GlowTexture* g = glows_.glow(picture, [&] { return source.surface(picture.name); }, source.density(), glow, frame_);
    source.release(picture.name);
    if (!g) return;
    quad(g->texture.get(), g->local, toPixels, {255, 255, 255, toByte(alpha * glow.alpha)});
}

void Renderer::drawLines(const LineSurface& lines, const Affine& toPixels, double alpha) {
    for (const LineSegment& s : lines.segments()) {
        const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
        const double length = std::hypot(dx, dy);
        // A segment without length has no direction, and dividing by it below would give no usable
        // numbers.
        if (length <= 0 || s.width <= 0) continue;
        const double ux = dx / length, uy = dy / length;  // along the stroke
        // The stroke's direction turned a quarter and scaled to half the width: from (0,0) to
        // (10,0) at width 4 this is (0,2), so the quad spans y from -2 to 2.
        const double nx = -uy * s.width / 2, ny = ux * s.width / 2;  // half the width across it
        const PictureTexture* t = s.texture.empty() ? nullptr : textures_.picture(s.texture, frame_);
        SDL_Texture* texture = t ? t->texture.get() : nullptr;
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // A segment with no texture name, or whose picture has no texture at present, is filled
        // with its plain colour. The textured path ignores that colour and uses only the alpha.
        if (!texture) {
            const Point corners[4] = {{s.from.x + nx, s.from.y + ny}, {s.to.x + nx, s.to.y + ny},
                                      {s.to.x - nx, s.to.y - ny}, {s.from.x - nx, s.from.y - ny}};
            static constexpr SDL_FPoint kNone[4] = {};
            quad(nullptr, corners, kNone, toPixels, colorOf(s.color, alpha * s.alpha));
            continue;
        }
        // The picture repeats at its own length along the stroke; UVs past 1 are refused by
        // SDL_RenderGeometry, so each repeat is a quad of its own.
        int textureW = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &textureW, nullptr);
        // A texture 64 pixels wide at scale 2 repeats every 32 units. A stroke of 100 then starts
        // pieces at 0, 32, 64 and 96, and the last one is 4 units long with u = 0.125. The lower
        // bound keeps the step above zero even if the query left the width at 0.
        double piece = std::max(1e-6, textureW / scale_);  // picture textures are at the output's density
        // Very long strokes get longer, stretched pieces instead of more quads, which bounds the
        // loop below.
        piece = std::max(piece, length / kMaxLinePieces);
        const SDL_Color color{255, 255, 255, toByte(alpha * s.alpha)};
        for (double t0 = 0; t0 < length; t0 += piece) {
            const double t1 = std::min(length, t0 + piece);
            const float u = static_cast<float>((t1 - t0) / piece);
            const Point a{s.from.x + ux * t0, s.from.y + uy * t0}, b{s.from.x + ux * t1, s.from.y + uy * t1};
            const Point corners[4] = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
            const SDL_FPoint uv[4] = {{0, 0}, {u, 0}, {u, 1}, {0, 1}};
            quad(texture, corners, uv, toPixels, color);
        }
    }
}

void Renderer::drawText(const Clip& c, const Affine& toPixels, double alpha) {
    // Rasterized at the pixel size it covers, so it is drawn 1:1 and stays crisp.
    const double pxPerUnit = std::round(pixelsPerUnit(toPixels) * kTextScaleStep) / kTextScaleStep;
    // The rounding turns a scale of 1.337 into 1.35, so slightly different scales ask for the same
    // raster size. Scales below 0.025 round to 0, and such text is not drawn.
    if (pxPerUnit <= 0) return;
    const TextTexture* t = textures_.text(c.text(), c.textStyle(), pxPerUnit, frame_);
    if (!t) return;
    quad(t->texture.get(), t->local, toPixels, {255, 255, 255, toByte(alpha)});
}

// The texture only grows, so clips of varying size do not recreate it each time: after 300x100, a
// request for 100x200 makes 300x200. Callers therefore may use just its top-left w by h pixels. If
// creation fails, targetsWork_ goes false and nothing here sets it back.
bool Renderer::prepareOffscreen(int w, int h) {
    if (offscreen_ && w <= offscreenW_ && h <= offscreenH_) return true;
    int nw = std::max(w, offscreenW_), nh = std::max(h, offscreenH_);
    offscreen_ = makeTargetTexture(sdl_, nw, nh);
    if (!offscreen_) {
        offscreenW_ = offscreenH_ = 0;
        targetsWork_ = false;
        SDL_Log("3D clips are drawn flat from now on");
        return false;
    }
    offscreenW_ = nw;
    offscreenH_ = nh;
    return true;
}

// The clip's subtree is drawn flat into a texture, which is then laid on a grid of quads whose
// corners are turned in 3D about the registration point and projected.
void Renderer::draw3D(const Clip& c, const Affine& parentToPixels, double alpha) {
    const Affine toPixels = parentToPixels * c.localTransform();
    Rect b = c.bounds(&c);
    // Empty bounds have to leave here, since the sizes divide kMaxOffscreen below.
    if (b.empty()) return;
    if (c.glow() && !c.glow()->inner) {  // room for the glow around the content
        const double gx = std::max(0.0, c.glow()->blurX), gy = std::max(0.0, c.glow()->blurY);
        b = {b.x - gx, b.y - gy, b.w + 2 * gx, b.h + 2 * gy};
    }
    // As many texture pixels per unit as the clip covers on screen, along each of its axes.
    const double kx = std::min(std::hypot(toPixels.a, toPixels.b), kMaxOffscreen / b.w);
    // Each axis is capped on its own: content 1000 units long at 3 pixels per unit drops to 2.048,
    // which fills 2048 pixels. The grid stretches it back when drawn.
    const double ky = std::min(std::hypot(toPixels.c, toPixels.d), kMaxOffscreen / b.h);
    if (kx <= 0 || ky <= 0) return;
    const int w = std::max(1, static_cast<int>(std::ceil(b.w * kx)));
    const int h = std::max(1, static_cast<int>(std::ceil(b.h * ky)));
    if (!prepareOffscreen(w, h)) {
        drawBody(c, toPixels, alpha);
        return;
    }

    SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
    if (SDL_SetRenderTarget(sdl_, offscreen_.get()) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot draw into a texture, 3D clips are drawn flat: %s", SDL_GetError());
        targetsWork_ = false;
        drawBody(c, toPixels, alpha);
        return;
    }
    // clip_ is in pixels of the outer target and means nothing inside the texture, so it is set
    // aside while the content is drawn.
    const bool wasClipping = clipping_;
    const SDL_Rect outer = clip_;
    clipping_ = false;
    applyClip();
    // Cleared to transparent because the texture is shared and may still hold the previous 3D
    // clip.
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
    SDL_RenderClear(sdl_);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    // From here masks are measured relative to this clip, and nested 3D clips see that they must
    // be flat. The offset moves the corner of b to the texture's origin: with b.x = -50 and kx =
    // 2, x = -50 lands on pixel 0.
    space_ = &c;
    spaceToPixels_ = {kx, 0, 0, ky, -b.x * kx, -b.y * ky};
    // Drawn at full alpha, since the clip's own alpha is applied once through the colour of the
    // grid; using it here too would fade the clip twice.
    drawBody(c, spaceToPixels_, 1);
    space_ = nullptr;
    spaceToPixels_ = {scale_, 0, 0, scale_, 0, 0};
    // The target goes back before applyClip(), so that the outer rectangle is set on the outer
    // target.
    SDL_SetRenderTarget(sdl_, previous);
    clipping_ = wasClipping;
    clip_ = outer;
    applyClip();

    // Parent space to stage, so depth and the projection work in stage units.
    const Affine parentToStage = Affine{1 / scale_, 0, 0, 1 / scale_, 0, 0} * parentToPixels;
    const double depthScale = pixelsPerUnit(parentToStage);
    const Perspective fallback;
    const Perspective& view = c.effectivePerspective() ? *c.effectivePerspective() : fallback;
    // The distance at which the stage's width fills the field of view; dividing by 360 halves the
    // angle while turning it into radians. At 90 degrees the tangent is 1 and the distance is half
    // the stage's width.
    const double focal = (Stage::kWidth / 2) / std::tan(view.fieldOfViewDeg * M_PI / 360);
    const double rx = c.rotationX() * M_PI / 180, ry = c.rotationY() * M_PI / 180, rz = c.rotation() * M_PI / 180;
    const double cx = std::cos(rx), sx = std::sin(rx), cy = std::cos(ry), sy = std::sin(ry);
    const double cz = std::cos(rz), sz = std::sin(rz);
    // The share of the texture this clip filled: 300 of 600 pixels gives 0.5. Going past it would
    // show the unused part.
    const float uMax = static_cast<float>(w) / offscreenW_, vMax = static_cast<float>(h) / offscreenH_;
    const SDL_Color color{255, 255, 255, toByte(alpha)};

    vertices_.clear();
    for (int j = 0; j <= kGrid; ++j)
        for (int i = 0; i <= kGrid; ++i) {
            const double fu = double(i) / kGrid, fv = double(j) / kGrid;
            // Scale, then turn about x, y and z (positive rotationY takes the right side away),
            // then place in the parent's space.
            const double x = (b.x + b.w * fu) * c.scaleX(), y = (b.y + b.h * fv) * c.scaleY();
            // The content is a plane at z = 0, so the turn about x has no z terms to add. The turn
            // about z further down leaves depth alone, which is why z2 is final.
            const double y1 = y * cx, z1 = y * sx;
            const double x2 = x * cy - z1 * sy, z2 = x * sy + z1 * cy;
            const double x3 = x2 * cz - y1 * sz, y3 = x2 * sz + y1 * cz;
            const Point onStage = parentToStage.apply({x3 + c.x(), y3 + c.y()});
            const double depth = (z2 + c.z()) * depthScale;
            // One corner too near the eye drops the whole clip for this frame. Target and clip are
            // already restored, and vertices_ is emptied at the next use.
            if (focal + depth <= 1) return;  // behind the eye: nothing sensible to draw
            // Depth 0 leaves size unchanged, and a depth equal to focal halves it, pulling points
            // towards the view's centre.
            const double f = focal / (focal + depth);
            const double px = (view.centre.x + (onStage.x - view.centre.x) * f) * scale_;
            const double py = (view.centre.y + (onStage.y - view.centre.y) * f) * scale_;
            vertices_.push_back({{static_cast<float>(px), static_cast<float>(py)}, color,
                                 {static_cast<float>(fu) * uMax, static_cast<float>(fv) * vMax}});
        }
    SDL_RenderGeometry(sdl_, offscreen_.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                       gridIndices_.data(), static_cast<int>(gridIndices_.size()));
}

// Reads the current render target, so it belongs after draw() and before presenting, when SDL no
// longer guarantees the back buffer's contents.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "screenshot %s: no output size: %s", path.c_str(), SDL_GetError());
        return false;
    }
    SurfacePtr shot{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!shot) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "screenshot %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "screenshot %s: cannot read pixels: %s", path.c_str(), SDL_GetError());
        return false;
    }
    std::string png, error;
    // The file is written only once encoding has succeeded, and error holds the message of
    // whichever step failed.
    if (!encodePng(shot.get(), png, error) || !writeWholeFile(path, png, &error)) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "screenshot %s: %s", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

}  // namespace lv
