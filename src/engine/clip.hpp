#pragma once
// The display tree: clips with timeline frames, placed children, entry scripts and input handlers.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/symbol.hpp"

namespace lv {

class Stage;
class Clip;
class SymbolLibrary;

enum class PointerKind { Press, Tap, Move, Release, Wheel };

struct PointerEvent {
    Point stage;                  // pointer position in design units
    Clip* target = nullptr;       // deepest clip hit
    Clip* currentTarget = nullptr;  // clip whose handler runs
    int wheel = 0;                // Wheel: one notch, +1 turned toward the player, -1 away
};
using PointerHandler = std::function<void(const PointerEvent&)>;

struct Glow {
    unsigned color = 0xffffff;  // 0xRRGGBB
    double alpha = 1;
    double blurX = 0, blurY = 0;
    double strength = 1;
    bool inner = false;
};

// A straight textured-line drawing surface owned by a clip, in its local coordinates.
struct LineSegment {
    Point from, to;
    double width = 1;
    unsigned color = 0;
    double alpha = 1;
    std::string texture;  // picture name tiled along the stroke; empty = solid colour
};

class LineSurface {
public:
    void lineStyle(double width, unsigned color, double alpha = 1) { width_ = width; color_ = color; alpha_ = alpha; }
    void lineTexture(std::string picture) { texture_ = std::move(picture); }
    void moveTo(double x, double y) { pen_ = {x, y}; }
    void lineTo(double x, double y);
    void clear();
    const std::vector<LineSegment>& segments() const { return segments_; }
    Rect bounds() const;
    bool hits(Point local) const;

private:
    std::vector<LineSegment> segments_;
    Point pen_;
    double width_ = 1, alpha_ = 1;
    unsigned color_ = 0;
    std::string texture_;
};

struct Perspective {
    double fieldOfViewDeg = 55;
    Point centre{400, 240};
};

class Clip : public std::enable_shared_from_this<Clip> {
public:
    Clip();
    virtual ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // ---- identity and tree
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const SymbolDef* symbol() const { return symbol_; }
    const SymbolLibrary* library() const { return library_; }  // the one it was built from, if any
    const std::string& symbolName() const;
    Clip* parent() const { return parent_; }
    Stage* stage() const { return stage_; }
    bool onStage() const { return stage_ != nullptr; }

    Clip* child(std::string_view name) const;  // first child with that name, or null
    Clip* childAt(int index) const;
    int numChildren() const { return static_cast<int>(children_.size()); }
    int childIndex(const Clip* c) const;  // -1 when not a child
    void setChildIndex(Clip* c, int index);  // clamped to the valid range
    void raiseToTop(Clip* c) { setChildIndex(c, numChildren() - 1); }
    Clip* addChild(std::shared_ptr<Clip> c);  // builds and runs the new child's entry scripts
    void removeChild(Clip* c);
    bool isAncestorOf(const Clip* c) const;
    // Path of names from the root, e.g. "Clip1/mv5"
    std::string path() const;

    // ---- timeline
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    std::string currentLabel() const;  // last label at or before the current frame, "" if none
    int frameOfLabel(std::string_view label) const;  // 0 when unknown
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);  // an unknown label stays put, noted by the stage
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void play();
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    void nextFrame();
    // Entry script of a frame: runs every time the frame is shown.
    virtual void onFrame(int /*frame*/) {}

    // ---- placement
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) { setScaleX(v); setScaleY(v); }
    void setRotation(double deg);
    void setAlpha(double v);
    void setVisible(bool v);

    // 3D: rotations about the x and y axes and depth, drawn through the nearest ancestor's perspective.
    double rotationX() const { return rotationX_; }
    double rotationY() const { return rotationY_; }
    double z() const { return z_; }
    void setRotationX(double deg);
    void setRotationY(double deg);
    void setZ(double v);
    bool is3D() const { return rotationX_ != 0 || rotationY_ != 0 || z_ != 0; }
    void setPerspective(std::optional<Perspective> p);
    const std::optional<Perspective>& perspective() const { return perspective_; }
    const Perspective* effectivePerspective() const;  // nearest on this clip or an ancestor

    // ---- content and effects
    const PictureInfo* picture() const { return picture_; }
    void setPicture(const PictureInfo* p);
    bool isText() const { return text_.has_value(); }
    const std::string& text() const;
    void setText(std::string t);
    const TextStyle& textStyle() const { return textStyle_; }
    void setTextStyle(const TextStyle& s);
    Clip* mask() const { return mask_.lock().get(); }
    void setMask(Clip* m);
    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(std::optional<Glow> g);
    LineSurface& lines();  // marks the tree dirty: callers draw into it
    const LineSurface* lineSurface() const { return lines_.get(); }

    // ---- geometry
    Affine localTransform() const;
    Affine worldTransform() const;  // to stage coordinates
    Point localToGlobal(Point p) const { return worldTransform().apply(p); }
    Point globalToLocal(Point p) const { return worldTransform().inverted().apply(p); }
    Rect contentRect() const;         // own picture, text and lines, local coordinates
    Rect bounds(const Clip* space = nullptr) const;  // subtree bounds in space (null = stage)
    bool hitTestObject(const Clip& other) const;     // bounding boxes overlap
    bool hitTestPoint(Point stagePt, bool shape) const;
    bool hitTestShapes(const Clip& other) const;     // visible pixels overlap
    bool contentHit(Point stagePt) const;           // this clip's own content, pixel accurate
    // Or within a unit of its picture's paint: drawing smooths a picture's edge that far at any scale.
    bool contentNear(Point stagePt) const;

    // ---- input
    void on(PointerKind kind, const std::string& key, PointerHandler fn);  // same key again: no effect
    void off(PointerKind kind, const std::string& key);
    bool has(PointerKind kind, const std::string& key) const;
    bool hasHandlers(PointerKind kind) const;
    bool dispatch(PointerKind kind, const PointerEvent& e);  // runs this clip's handlers of kind
    void setButtonMode(bool on) { buttonMode_ = on; }
    bool buttonMode() const { return buttonMode_; }
    void setMouseEnabled(bool on) { mouseEnabled_ = on; }
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseChildren(bool on) { mouseChildren_ = on; }
    bool mouseChildren() const { return mouseChildren_; }
    void setTabEnabled(bool on) { tabEnabled_ = on; }
    bool tabEnabled() const { return tabEnabled_; }

    // ---- engine internals
    void initFromSymbol(const SymbolDef* def, const SymbolLibrary* library);
    void attachTo(Stage* s);
    void markDirty() const;
    // Runs this clip's entry script for its current frame, then those of the children built with it.
    void runEntryScripts();
    void tickTimeline();  // advances a playing clip by one frame

private:
    struct Handler {
        std::string key;
        PointerHandler fn;
    };
    void changeFrame(int frame);
    void rebuildChildren(int oldFrame, int newFrame);
    void runOwedChildScripts(unsigned epoch);
    bool persistsBetween(const Placement& p, int oldFrame, int newFrame) const;
    std::shared_ptr<Clip> buildPlacement(const Placement& p, int index);
    void applyMasks();
    void applyPlacement(const Placement& p);
    void detach(Clip* c);
    bool paintedAt(Point local) const;  // the picture's own pixels

    std::string name_;
    const SymbolDef* symbol_ = nullptr;
    const SymbolLibrary* library_ = nullptr;
    Clip* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::vector<std::shared_ptr<Clip>> children_;
    int placementIndex_ = -1;  // which layer entry built this clip (-1: added by code)

    int frame_ = 1;
    bool playing_ = false;
    unsigned epoch_ = 0;  // bumped at every frame change, so a goto inside a script wins
    bool scriptOwed_ = false;  // built, but the entry script of its frame has not run yet

    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    double rotationX_ = 0, rotationY_ = 0, z_ = 0;
    bool visible_ = true;
    std::optional<Perspective> perspective_;

    const PictureInfo* picture_ = nullptr;
    std::optional<std::string> text_;
    TextStyle textStyle_;
    std::weak_ptr<Clip> mask_;
    std::optional<Glow> glow_;
    std::unique_ptr<LineSurface> lines_;

    std::map<PointerKind, std::vector<Handler>> handlers_;
    bool buttonMode_ = false, mouseEnabled_ = true, mouseChildren_ = true, tabEnabled_ = true;
};

}  // namespace lv
