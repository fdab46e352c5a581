/*
 * Keeps a tree of clips in step with their timelines and answers where they are and what a point
 * touches. A frame change rebuilds the children from the symbol's layers, reusing instances that
 * carry on, then runs the entry scripts of the clip and of its newly built children. Parents own
 * children through shared pointers, while the links to parent and stage are plain pointers that
 * attaching and detaching keep current. Setters report changes to the stage so that it can redraw.
 * Bounds and hit tests work from the same transforms, with children's results joined to the clip's
 * own content.
 */
#include "engine/clip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/stage.hpp"
#include "engine/symbol_library.hpp"

namespace lv {

// ---------------------------------------------------------------- line surface

void LineSurface::lineTo(double x, double y) {
    // The segment takes a copy of the current style, so a later change of width, colour or texture
    // affects only the lines drawn after it.
    segments_.push_back({pen_, {x, y}, width_, color_, alpha_, texture_});
    pen_ = {x, y};
}

// Width, colour and alpha outlast a clear; the pen returns to the origin and the texture is
// dropped.
void LineSurface::clear() {
    segments_.clear();
    pen_ = {};
    texture_.clear();
}

Rect LineSurface::bounds() const {
    Rect r;
    for (const LineSegment& s : segments_) {
        // Half the width is added on every side: a line from (0,0) to (10,0) of width 4 gives x
        // -2, y -2, width 14, height 4.
        double h = s.width / 2;
        Rect seg{std::min(s.from.x, s.to.x) - h, std::min(s.from.y, s.to.y) - h,
                 std::abs(s.to.x - s.from.x) + s.width, std::abs(s.to.y - s.from.y) + s.width};
        r = r.united(seg);
    }
    return r;
}

bool LineSurface::hits(Point p) const {
    for (const LineSegment& s : segments_) {
        double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
        double len2 = dx * dx + dy * dy;
        // t is the nearest place on the segment, held between its ends. For a width 4 line from
        // (0,0) to (10,0), the point (11,1) gives t = 1 and a squared distance of 2, within the
        // limit of 4, so it hits. A segment of no length keeps t = 0 and acts as a dot.
        double t = len2 > 0 ? std::clamp(((p.x - s.from.x) * dx + (p.y - s.from.y) * dy) / len2, 0.0, 1.0) : 0;
        double ex = s.from.x + t * dx - p.x, ey = s.from.y + t * dy - p.y;
        if (ex * ex + ey * ey <= s.width * s.width / 4) return true;
    }
    return false;
}

// ---------------------------------------------------------------- tree

Clip::Clip() = default;
// Others may still hold a shared pointer to a child, so the child must not keep a pointer to a
// parent that is gone.
Clip::~Clip() {
    for (auto& c : children_) c->parent_ = nullptr;
}

const std::string& Clip::symbolName() const {
    static const std::string none;
    return symbol_ ? symbol_->name : picture_ ? picture_->name : none;
}

Clip* Clip::child(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Clip* Clip::childAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[static_cast<std::size_t>(index)].get() : nullptr;
}

int Clip::childIndex(const Clip* c) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == c) return static_cast<int>(i);
    return -1;
}

// The index is the place after the move: with children A, B, C, moving A to 2 gives B, C, A. The
// child stays attached throughout, so no script runs; a clip that is not a child is ignored.
void Clip::setChildIndex(Clip* c, int index) {
    int from = childIndex(c);
    if (from < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (index == from) return;
    auto keep = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    markDirty();
}

// A clip has one parent, so it leaves the old one first; adding it again to the same parent brings
// it to the top. Its scripts run last, when parent and stage are already set, and only if they are
// still owed, so a clip that is taken off and added back does not repeat them.
Clip* Clip::addChild(std::shared_ptr<Clip> c) {
    if (!c) return nullptr;
    if (c->parent_) c->parent_->removeChild(c.get());
    c->parent_ = this;
    // -1 marks a child added by code, which rebuildChildren() carries over from frame to frame
    // instead of dropping.
    c->placementIndex_ = -1;
    children_.push_back(c);
    c->attachTo(stage_);
    markDirty();
    c->runEntryScripts();
    return c.get();
}

void Clip::removeChild(Clip* c) {
    int i = childIndex(c);
    if (i < 0) return;
    // The list may hold the last reference; this one keeps the clip alive until detach() is
    // through with it.
    auto keep = children_[static_cast<std::size_t>(i)];
    children_.erase(children_.begin() + i);
    detach(keep.get());
    markDirty();
}

void Clip::detach(Clip* c) {
    c->parent_ = nullptr;
    c->attachTo(nullptr);
}

bool Clip::isAncestorOf(const Clip* c) const {
    for (const Clip* p = c ? c->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

// The root adds nothing, not even its own name, so paths start at its children.
std::string Clip::path() const {
    if (!parent_) return "";
    std::string up = parent_->path();
    return up.empty() ? name_ : up + "/" + name_;
}

void Clip::attachTo(Stage* s) {
    stage_ = s;
    // play() may have been called before there was a stage to register with, so a playing clip
    // registers on arrival.
    if (s && playing_) s->registerPlaying(this);
    for (auto& c : children_) c->attachTo(s);
}

void Clip::markDirty() const {
    if (stage_) stage_->markDirty();
}

// ---------------------------------------------------------------- timeline

void Clip::initFromSymbol(const SymbolDef* def, const SymbolLibrary* library) {
    symbol_ = def;
    library_ = library;
    frame_ = 1;
    // Only noted here: the script waits until the clip has its place in a tree, where addChild()
    // or the parent's frame change runs it.
    scriptOwed_ = true;
    // Old frame 0 stands for no frame before, so no named instance counts as carried over.
    rebuildChildren(0, 1);
}

int Clip::totalFrames() const { return symbol_ ? std::max(1, symbol_->frames) : 1; }

std::string Clip::currentLabel() const {
    if (!symbol_) return "";
    std::string best;
    int bestFrame = 0;
    for (const auto& [label, f] : symbol_->labels)
        if (f <= frame_ && f > bestFrame) {
            best = label;
            bestFrame = f;
        }
    return best;
}

int Clip::frameOfLabel(std::string_view label) const {
    if (!symbol_) return 0;
    auto it = symbol_->labels.find(std::string(label));
    return it == symbol_->labels.end() ? 0 : it->second;
}

void Clip::gotoAndStop(int frame) {
    // Cleared before the frame changes, so a play() in the new frame's script has the last word.
    // Going to the frame already shown only stops the clip and does not run its script again.
    playing_ = false;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != frame_) changeFrame(frame);
}

void Clip::gotoAndStop(std::string_view label) {
    // Frame 0 means the label is unknown; the clip then keeps both its frame and its playing
    // state.
    if (int f = frameOfLabel(label)) gotoAndStop(f);
    else if (stage_) stage_->noteMissingLabel(*this, label);
}

void Clip::gotoAndPlay(int frame) {
    // Playing starts before the frame changes, so a stop() in the new frame's script holds.
    play();
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != frame_) changeFrame(frame);
}

void Clip::gotoAndPlay(std::string_view label) {
    if (int f = frameOfLabel(label)) gotoAndPlay(f);
    else if (stage_) stage_->noteMissingLabel(*this, label);
}

void Clip::play() {
    playing_ = true;
    if (stage_) stage_->registerPlaying(this);
}

void Clip::nextFrame() {
    playing_ = false;
    if (frame_ < totalFrames()) changeFrame(frame_ + 1);
}

void Clip::tickTimeline() {
    // A one-frame clip would otherwise wrap to itself and run its script at every tick.
    if (!playing_ || totalFrames() == 1) return;
    changeFrame(frame_ < totalFrames() ? frame_ + 1 : 1);
}

void Clip::changeFrame(int frame) {
    int old = frame_;
    frame_ = frame;
    // Each frame change takes its own number. If the script of frame 5 goes to frame 8, the inner
    // call raises epoch_ further, and this call then sees a number other than its own and leaves
    // the child scripts to the inner one.
    const unsigned mine = ++epoch_;
    scriptOwed_ = false;  // runs right here, for the new frame
    markDirty();
    rebuildChildren(old, frame);
    onFrame(frame);
    if (epoch_ == mine) runOwedChildScripts(mine);
}

void Clip::runEntryScripts() {
    const unsigned mine = epoch_;
    if (scriptOwed_) {
        // Cleared before the call, so nothing the script sets off can run it a second time.
        scriptOwed_ = false;
        onFrame(frame_);
        if (epoch_ != mine) return;  // the script went to another frame, which ran its own scripts
    }
    runOwedChildScripts(mine);
}

void Clip::runOwedChildScripts(unsigned epoch) {
    // Scripts may add, remove or reorder children, so the loop walks a snapshot. Weak pointers let
    // a removed child die, and the parent check below skips one that has moved elsewhere.
    std::vector<std::weak_ptr<Clip>> owed;
    for (auto& c : children_) owed.push_back(c);
    for (auto& w : owed) {
        // A goto in a script built another frame: the children of this one are gone.
        if (epoch_ != epoch) return;
        auto c = w.lock();
        if (c && c->parent_ == this) c->runEntryScripts();
    }
}

namespace {
bool sameContent(const Placement& a, const Placement& b) {
    // Two texts count as the same content even when their words differ; only being a text matters.
    return a.symbol == b.symbol && a.picture == b.picture && a.text.has_value() == b.text.has_value();
}
bool samePlacement(const Placement& a, const Placement& b) {
    return a.x == b.x && a.y == b.y && a.scaleX == b.scaleX && a.scaleY == b.scaleY && a.rotation == b.rotation &&
           a.alpha == b.alpha && a.visible == b.visible;
}
}  // namespace

bool Clip::persistsBetween(const Placement& p, int oldFrame, int newFrame) const {
    if (oldFrame < 1) return false;
    int lo = std::min(oldFrame, newFrame), hi = std::max(oldFrame, newFrame);
    // Every frame between the two must hold the instance, in either direction. A clip placed on
    // frames 2-3 and 5-6 is built anew when going from 2 to 6, even though the jump never shows
    // frame 4.
    for (int f = lo; f <= hi; ++f) {
        bool placed = std::any_of(symbol_->layers.begin(), symbol_->layers.end(), [&](const Placement& q) {
            return q.onFrame(f) && q.name == p.name && sameContent(q, p);
        });
        if (!placed) return false;
    }
    return true;
}

std::shared_ptr<Clip> Clip::buildPlacement(const Placement& p, int index) {
    std::shared_ptr<Clip> c;
    if (!p.symbol.empty()) {
        c = library_ ? library_->create(p.symbol) : nullptr;
    } else if (!p.picture.empty()) {
        const PictureInfo* info = library_ ? library_->picture(p.picture) : nullptr;
        if (info) {
            c = std::make_shared<Clip>();
            c->setPicture(info);
        }
    } else if (p.text) {
        c = std::make_shared<Clip>();
        c->text_ = *p.text;
        c->textStyle_ = p.textStyle;
    }
    if (!c) return nullptr;  // the art check refuses unknown names; nothing to build here
    c->name_ = p.name;
    c->placementIndex_ = index;
    c->applyPlacement(p);
    // Only the parent link is set here; the stage follows in rebuildChildren(), once the whole
    // list of children is in place.
    c->parent_ = this;
    c->scriptOwed_ = true;
    return c;
}

// Old children go into a pool, and each layer on the new frame takes its match from there or
// builds a new clip, so the layer order becomes the drawing list's order. No scripts run here; the
// caller does that afterwards.
void Clip::rebuildChildren(int oldFrame, int newFrame) {
    if (!symbol_) return;
    std::vector<Clip*> built;
    std::vector<std::shared_ptr<Clip>> pool = std::move(children_);
    children_.clear();
    std::vector<std::shared_ptr<Clip>> next;
    const auto& layers = symbol_->layers;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Placement& p = layers[i];
        if (!p.onFrame(newFrame)) continue;
        // An unnamed clip is matched by its layer entry alone, a named one by name and content
        // across entries, so it can pass from one keyframe to the next.
        auto match = std::find_if(pool.begin(), pool.end(), [&](const std::shared_ptr<Clip>& c) {
            if (!c || c->placementIndex_ < 0) return false;
            const Placement& had = layers[static_cast<std::size_t>(c->placementIndex_)];
            if (p.name.empty()) return c->placementIndex_ == static_cast<int>(i) && had.onFrame(oldFrame);
            return c->name_ == p.name && sameContent(had, p) && persistsBetween(p, oldFrame, newFrame);
        });
        if (match != pool.end()) {
            const Placement& had = layers[static_cast<std::size_t>((*match)->placementIndex_)];
            // A new keyframe of the same instance that places it differently moves it there.
            if (!samePlacement(had, p)) (*match)->applyPlacement(p);
            (*match)->placementIndex_ = static_cast<int>(i);
            next.push_back(std::move(*match));
            pool.erase(match);
        } else if (auto c = buildPlacement(p, static_cast<int>(i))) {
            built.push_back(c.get());
            next.push_back(std::move(c));
        }
    }
    // Children added by code stay above the timeline's own.
    for (auto& c : pool)
        if (c && c->placementIndex_ < 0) next.push_back(std::move(c));
    // Clips moved to the new list left null pointers behind; what remains was built by the
    // timeline and has no place on this frame.
    for (auto& c : pool)
        if (c) detach(c.get());
    children_ = std::move(next);
    // Masks are looked up by name among the children, so children_ must be complete first.
    applyMasks();
    for (Clip* c : built) c->attachTo(stage_);
}

void Clip::applyPlacement(const Placement& p) {
    x_ = p.x;
    y_ = p.y;
    scaleX_ = p.scaleX;
    scaleY_ = p.scaleY;
    rotation_ = p.rotation;
    alpha_ = p.alpha;
    visible_ = p.visible;
    markDirty();
}

void Clip::applyMasks() {
    for (auto& c : children_) {
        if (c->placementIndex_ < 0) continue;
        const Placement& p = symbol_->layers[static_cast<std::size_t>(c->placementIndex_)];
        if (!p.mask.empty()) c->setMask(child(p.mask));
    }
}

// ---------------------------------------------------------------- placement

namespace {
template <class T>
bool assign(T& field, T v) {
    // Tells whether the value changed, so setting the same value again causes no redraw.
    if (field == v) return false;
    field = v;
    return true;
}
}  // namespace

void Clip::setX(double v) { if (assign(x_, v)) markDirty(); }
void Clip::setY(double v) { if (assign(y_, v)) markDirty(); }
void Clip::setPosition(double x, double y) { setX(x); setY(y); }
void Clip::setScaleX(double v) { if (assign(scaleX_, v)) markDirty(); }
void Clip::setScaleY(double v) { if (assign(scaleY_, v)) markDirty(); }
void Clip::setRotation(double deg) { if (assign(rotation_, deg)) markDirty(); }
// Clamped before the comparison: 1.4 on a fully opaque clip changes nothing.
void Clip::setAlpha(double v) { if (assign(alpha_, std::clamp(v, 0.0, 1.0))) markDirty(); }
void Clip::setVisible(bool v) { if (assign(visible_, v)) markDirty(); }
void Clip::setRotationX(double deg) { if (assign(rotationX_, deg)) markDirty(); }
void Clip::setRotationY(double deg) { if (assign(rotationY_, deg)) markDirty(); }
void Clip::setZ(double v) { if (assign(z_, v)) markDirty(); }

void Clip::setPerspective(std::optional<Perspective> p) {
    perspective_ = p;
    markDirty();
}

const Perspective* Clip::effectivePerspective() const {
    // The nearest setting wins. The pointer leads into that clip's own member, so it must not be
    // kept beyond the clip or a setPerspective() on it.
    for (const Clip* c = this; c; c = c->parent_)
        if (c->perspective_) return &*c->perspective_;
    return nullptr;
}

void Clip::setPicture(const PictureInfo* p) {
    picture_ = p;
    markDirty();
}

const std::string& Clip::text() const {
    static const std::string none;
    return text_ ? *text_ : none;
}

void Clip::setText(std::string t) {
    if (text_ && *text_ == t) return;
    text_ = std::move(t);
    markDirty();
}

void Clip::setTextStyle(const TextStyle& s) {
    textStyle_ = s;
    markDirty();
}

void Clip::setMask(Clip* m) {
    // Held weakly, so a mask does not stay alive for its user's sake; mask() gives null once it is
    // gone.
    mask_ = m ? m->weak_from_this() : std::weak_ptr<Clip>{};
    markDirty();
}

void Clip::setGlow(std::optional<Glow> g) {
    glow_ = g;
    markDirty();
}

LineSurface& Clip::lines() {
    if (!lines_) lines_ = std::make_unique<LineSurface>();
    // Marked at the call, before the drawing itself, so ask for lines() again for later drawing
    // instead of keeping the reference.
    markDirty();
    return *lines_;
}

// ---------------------------------------------------------------- geometry

Affine Clip::localTransform() const { return Affine::fromParts(x_, y_, scaleX_, scaleY_, rotation_); }

Affine Clip::worldTransform() const {
    // The clip's own transform applies first, then each parent's outward. Depth and the x and y
    // rotations take no part, so bounds and hit tests ignore them.
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

Rect Clip::contentRect() const {
    Rect r;
    if (picture_) r = r.united({picture_->originX, picture_->originY, picture_->width, picture_->height});
    if (text_) {
        // Without a stage to measure, the size is estimated from the byte count: 5 bytes at size
        // 20 give 55 by 24.
        Rect t = stage_ ? stage_->measureText(*text_, textStyle_)
                        : Rect{0, 0, textStyle_.size * 0.55 * static_cast<double>(text_->size()), textStyle_.size * 1.2};
        r = r.united(t);
    }
    if (lines_) r = r.united(lines_->bounds());
    return r;
}

namespace {
Rect subtreeBounds(const Clip& c, const Affine& toSpace) {
    Rect r = toSpace.applyToRect(c.contentRect());
    // An empty content rectangle is reset, so a mere container does not bring in the place its
    // transform puts it at.
    if (c.contentRect().empty()) r = {};
    for (int i = 0; i < c.numChildren(); ++i) {
        const Clip* k = c.childAt(i);
        r = r.united(subtreeBounds(*k, toSpace * k->localTransform()));
    }
    return r;
}
}  // namespace

Rect Clip::bounds(const Clip* space) const {
    Affine toSpace = worldTransform();
    // Goes from this clip to the stage and from there back into the other clip's coordinates.
    if (space) toSpace = space->worldTransform().inverted() * toSpace;
    return subtreeBounds(*this, toSpace);
}

bool Clip::hitTestObject(const Clip& other) const { return bounds().intersects(other.bounds()); }

namespace {
// A picture is drawn smoothed about a unit past its painted pixels, whatever its scale, and that
// edge looks part of it: a point that near its paint hits it too.
constexpr double kPaintReach = 1;
constexpr Point kNearPaint[] = {{-kPaintReach, 0}, {kPaintReach, 0}, {0, -kPaintReach}, {0, kPaintReach},
                                {-kPaintReach, -kPaintReach}, {kPaintReach, -kPaintReach},
                                {-kPaintReach, kPaintReach}, {kPaintReach, kPaintReach}};
}  // namespace

// Callers make sure there is a picture first. Without pixel data the whole rectangle counts as
// painted.
bool Clip::paintedAt(Point local) const {
    const Rect r{picture_->originX, picture_->originY, picture_->width, picture_->height};
    const PictureAlpha* a = stage_ ? stage_->pictureAlpha() : nullptr;
    return r.contains(local) && (!a || a->opaqueAt(picture_->name, local.x, local.y));
}

bool Clip::contentHit(Point stagePt) const {
    Affine w = worldTransform();
    // A clip scaled to zero has no way back to local coordinates, and nothing of it can be hit.
    if (!w.invertible()) return false;
    Point local = w.inverted().apply(stagePt);
    if (picture_ && paintedAt(local)) return true;
    if (text_ && contentRect().contains(local)) return true;
    return lines_ && lines_->hits(local);
}

bool Clip::contentNear(Point stagePt) const {
    if (contentHit(stagePt)) return true;
    // Without its pixels a picture is its rectangle, edge and all.
    if (!picture_ || !stage_ || !stage_->pictureAlpha()) return false;
    Affine w = worldTransform();
    if (!w.invertible()) return false;
    const Affine toLocal = w.inverted();
    return std::any_of(std::begin(kNearPaint), std::end(kNearPaint), [&](Point d) {
        // The offset is added in stage units before mapping back, so the reach stays the same on
        // screen: at scale 0.5 it spans two local units.
        return paintedAt(toLocal.apply({stagePt.x + d.x, stagePt.y + d.y}));
    });
}

bool Clip::hitTestPoint(Point stagePt, bool shape) const {
    // The box test includes invisible children; the shape test below passes over them, though it
    // does not look at this clip's own visibility.
    if (!shape) return bounds().contains(stagePt);
    if (contentHit(stagePt)) return true;
    for (const auto& c : children_)
        if (c->visible_ && c->hitTestPoint(stagePt, true)) return true;
    return false;
}

bool Clip::hitTestShapes(const Clip& other) const {
    Rect r = bounds().intersection(other.bounds());
    if (r.empty()) return false;
    // Sample the overlap on a grid of at most 64 x 64 points, at least one per design unit.
    double step = std::max(1.0, std::max(r.w, r.h) / 64.0);
    for (double y = r.y + step / 2; y < r.bottom(); y += step)
        for (double x = r.x + step / 2; x < r.right(); x += step)
            if (hitTestPoint({x, y}, true) && other.hitTestPoint({x, y}, true)) return true;
    return false;
}

// ---------------------------------------------------------------- input

void Clip::on(PointerKind kind, const std::string& key, PointerHandler fn) {
    auto& list = handlers_[kind];
    for (const Handler& h : list)
        if (h.key == key) return;
    list.push_back({key, std::move(fn)});
}

void Clip::off(PointerKind kind, const std::string& key) {
    auto it = handlers_.find(kind);
    if (it == handlers_.end()) return;
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Handler& h) { return h.key == key; }), list.end());
}

bool Clip::has(PointerKind kind, const std::string& key) const {
    auto it = handlers_.find(kind);
    if (it == handlers_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const Handler& h) { return h.key == key; });
}

bool Clip::hasHandlers(PointerKind kind) const {
    auto it = handlers_.find(kind);
    return it != handlers_.end() && !it->second.empty();
}

bool Clip::dispatch(PointerKind kind, const PointerEvent& e) {
    auto it = handlers_.find(kind);
    if (it == handlers_.end() || it->second.empty()) return false;
    // Handlers may detach themselves or others; run the ones attached when the event arrived.
    std::vector<Handler> now = it->second;
    // A handler may take this clip out of the tree; this reference keeps it alive until the loop
    // ends. The clip must already be owned by a shared pointer, or the call throws.
    auto self = shared_from_this();
    for (const Handler& h : now) {
        // Skips a handler that an earlier one detached during this event.
        if (!has(kind, h.key)) continue;
        // A copy, so the caller's event keeps its own currentTarget.
        PointerEvent ev = e;
        ev.currentTarget = this;
        h.fn(ev);
    }
    return true;
}

}  // namespace lv
