/*
 * Drives a clip tree and an overlay tier through time and pointer input. advance() moves the clock
 * from one due moment to the next, running tweens, then timers, then the frame tick if one falls
 * there. Pointer calls look for a target in the overlay first, pass the event up through its
 * parents and, for press, move and release, on to stage-wide handlers kept by key. Handlers may
 * change the tree or the lists while they run, so the loops work on copied keys or shared pointers
 * and check again before each call.
 */
#include "engine/stage.hpp"

#include <algorithm>
#include <cmath>

namespace lv {

Stage::Stage() : overlay_(std::make_shared<Clip>()) { overlay_->attachTo(this); }

Stage::~Stage() {
    // Clips are shared and can outlive the stage, so they are detached here rather than left
    // pointing at it.
    if (root_) root_->attachTo(nullptr);
    overlay_->attachTo(nullptr);
}

void Stage::setRoot(std::shared_ptr<Clip> root) {
    if (root_) root_->attachTo(nullptr);
    root_ = std::move(root);
    markDirty();
    if (!root_) return;
    // Attached before the entry scripts run, so these already find the clip on its stage.
    root_->attachTo(this);
    root_->runEntryScripts();
}

// ---------------------------------------------------------------- keyed handlers

template <class Fn>
void Stage::addKeyed(std::vector<Keyed<Fn>>& list, const std::string& key, Fn fn, const Clip* owner) {
    // A live handler wins over a later one with the same key; one whose owner has gone is
    // replaced.
    for (const auto& k : list)
        if (k.key == key && alive(k)) return;
    removeKeyed(list, key);
    // An expired owner and no owner both give an empty weak pointer, so the flag tells them apart.
    Keyed<Fn> k{key, std::move(fn), {}, owner != nullptr};
    if (owner) k.owner = owner->weak_from_this();
    list.push_back(std::move(k));
}

template <class Fn>
void Stage::removeKeyed(std::vector<Keyed<Fn>>& list, const std::string& key) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Keyed<Fn>& k) { return k.key == key; }),
               list.end());
}

template <class Fn>
bool Stage::alive(const Keyed<Fn>& k) {
    if (!k.hasOwner) return true;
    auto o = k.owner.lock();
    return o && o->onStage();
}

void Stage::onEnterFrame(const std::string& key, std::function<void()> fn, const Clip* owner) {
    // Must come before the handler is added: once the list has an entry, ticks count as needed and
    // the tick count is no longer brought up to the clock.
    startTicksNow();
    addKeyed(enterFrame_, key, std::move(fn), owner);
}
void Stage::offEnterFrame(const std::string& key) { removeKeyed(enterFrame_, key); }
bool Stage::hasEnterFrame(const std::string& key) const {
    return std::any_of(enterFrame_.begin(), enterFrame_.end(), [&](const auto& k) { return k.key == key && alive(k); });
}
void Stage::onStageMove(const std::string& key, PointerHandler fn, const Clip* owner) {
    addKeyed(stageMove_, key, std::move(fn), owner);
}
void Stage::offStageMove(const std::string& key) { removeKeyed(stageMove_, key); }
void Stage::onStageRelease(const std::string& key, PointerHandler fn, const Clip* owner) {
    addKeyed(stageRelease_, key, std::move(fn), owner);
}
void Stage::offStageRelease(const std::string& key) { removeKeyed(stageRelease_, key); }
void Stage::onStagePress(const std::string& key, PointerHandler fn, const Clip* owner) {
    addKeyed(stagePress_, key, std::move(fn), owner);
}
void Stage::offStagePress(const std::string& key) { removeKeyed(stagePress_, key); }
bool Stage::hasStageMove(const std::string& key) const {
    return std::any_of(stageMove_.begin(), stageMove_.end(), [&](const auto& k) { return k.key == key && alive(k); });
}
bool Stage::hasStageRelease(const std::string& key) const {
    return std::any_of(stageRelease_.begin(), stageRelease_.end(),
                       [&](const auto& k) { return k.key == key && alive(k); });
}

// ---------------------------------------------------------------- time

void Stage::pause(const Clip& clip) {
    if (paused_.add(clip)) syncPaused();
}

void Stage::resume(const Clip& clip) {
    if (paused_.remove(clip)) syncPaused();
}

void Stage::syncPaused() {
    timers_.syncPaused(now_);
    tweens_.syncPaused(now_);
}

void Stage::noteMissingLabel(const Clip& clip, std::string_view label) {
    if (missingLabels_.size() < kMaxMissingLabels)
        missingLabels_.push_back(clip.symbolName() + " at \"" + clip.path() + "\": no label \"" + std::string(label) + "\"");
}

void Stage::registerPlaying(Clip* c) {
    // The clip itself is left out of the question, since it may already report that it is playing.
    startTicksNow(c);
    for (const auto& w : playing_)
        if (w.lock().get() == c) return;
    playing_.push_back(c->weak_from_this());
}

bool Stage::needsFrameTicks(const Clip* besides) const {
    // A handler whose owner has gone still counts here until frameTick() sweeps it out.
    if (!enterFrame_.empty()) return true;
    return std::any_of(playing_.begin(), playing_.end(), [besides](const std::weak_ptr<Clip>& w) {
        auto c = w.lock();
        return c && c.get() != besides && c->isPlaying() && c->onStage();
    });
}

void Stage::startTicksNow(const Clip* besides) {
    // While nothing ticks, the count falls behind the clock; catching up here avoids a burst of
    // old ticks. With the clock at 10.4 frames and 3 ticks done, the count becomes 10 and the next
    // tick falls at frame 11.
    if (!needsFrameTicks(besides)) ticksDone_ = std::max(ticksDone_, static_cast<long long>(std::floor(now_ / kFrameMs)));
}

void Stage::frameTick() {
    enterFrame_.erase(std::remove_if(enterFrame_.begin(), enterFrame_.end(), [](const auto& k) { return !alive(k); }),
                      enterFrame_.end());
    // Handlers may add or remove entries, which would invalidate iterators, so the keys are copied
    // and looked up afresh. A handler added during this pass waits for the next tick.
    std::vector<std::string> keys;
    for (const auto& k : enterFrame_) keys.push_back(k.key);
    for (const std::string& key : keys) {
        auto it = std::find_if(enterFrame_.begin(), enterFrame_.end(), [&](const auto& k) { return k.key == key; });
        if (it == enterFrame_.end() || !alive(*it)) continue;
        // Copied so that a handler can remove its own entry without destroying the function being
        // run.
        auto fn = it->fn;
        fn();
    }
    // Collected after the handlers, so a clip they started is stepped in this tick. One that
    // starts during the stepping below waits for the next, and one stopped by an earlier clip is
    // skipped.
    std::vector<std::shared_ptr<Clip>> now;
    for (const auto& w : playing_)
        if (auto c = w.lock(); c && c->isPlaying() && c->onStage()) now.push_back(c);
    playing_.clear();
    for (auto& c : now) playing_.push_back(c);
    for (auto& c : now)
        if (c->isPlaying() && c->onStage()) c->tickTimeline();
}

std::optional<double> Stage::msUntilNextWork() const {
    std::optional<double> due = timers_.nextDue();
    auto earliest = [&](double t) {
        if (!due || t < *due) due = t;
    };
    if (tweens_.running()) earliest(now_ + kFrameMs / 2);  // tweens draw at up to 60 frames a second
    if (needsFrameTicks()) earliest((static_cast<double>(ticksDone_) + 1) * kFrameMs);
    if (!due) return std::nullopt;
    // Overdue work gives 0, while no pending work at all gives nothing.
    return std::max(0.0, *due - now_);
}

void Stage::advance(double ms) {
    // A negative step counts as 0. From 0 with timers due at 30 and 70, a step of 100 stops the
    // clock at 30 and 70 and leaves it at 100.
    const double target = now_ + std::max(0.0, ms);
    for (;;) {
        startTicksNow();
        bool frames = needsFrameTicks();
        double tickAt = (static_cast<double>(ticksDone_) + 1) * kFrameMs;
        std::optional<double> next;
        auto consider = [&](std::optional<double> t) {
            // Work already overdue is taken at the present time, so the clock never runs
            // backwards.
            if (t && *t <= target && (!next || *t < *next)) next = std::max(*t, now_);
        };
        consider(timers_.nextDue());
        consider(tweens_.nextEnd());
        if (frames) consider(tickAt);
        if (!next) break;
        now_ = *next;
        timers_.setNow(now_);
        tweens_.update(now_);
        timers_.runDue(now_);
        if (frames && tickAt <= now_) {
            ++ticksDone_;
            frameTick();
        }
    }
    // Covers the stretch after the last due moment, so running tweens show their state at the
    // target time.
    now_ = target;
    timers_.setNow(now_);
    tweens_.update(now_);
}

// ---------------------------------------------------------------- input

namespace {
enum class Reach { Paint, NearPaint };

Clip* deepestHit(Clip* c, Point p, const Clip* ignoring, Reach reach) {
    // Returning here drops the whole subtree, not just this clip's own paint.
    if (c == ignoring || !c->visible()) return nullptr;
    // Taken out of pointer input with everything in it: what lies below gets the pointer.
    if (!c->mouseEnabled() && !c->mouseChildren()) return nullptr;
    if (Clip* m = c->mask(); m && !m->bounds().contains(p)) return nullptr;
    // A clip used as a mask is not drawn, so it is not hit either; the masks are found once per clip.
    std::vector<const Clip*> masks;
    for (int i = 0; i < c->numChildren(); ++i)
        if (const Clip* m = c->childAt(i)->mask()) masks.push_back(m);
    // Later children lie on top, so they are asked first, and the clip's own content comes after
    // all of them.
    for (int i = c->numChildren() - 1; i >= 0; --i) {
        Clip* k = c->childAt(i);
        if (std::find(masks.begin(), masks.end(), k) != masks.end()) continue;
        if (Clip* hit = deepestHit(k, p, ignoring, reach)) return hit;
    }
    const bool hit = reach == Reach::Paint ? c->contentHit(p) : c->contentNear(p);
    return hit ? c : nullptr;
}

// Marks the stage as handling the player's touch while it lives.
class HandlingTouch {
public:
    // The old value is kept and put back, so a touch handled inside another does not clear the
    // flag early.
    explicit HandlingTouch(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~HandlingTouch() { flag_ = was_; }
    HandlingTouch(const HandlingTouch&) = delete;
    HandlingTouch& operator=(const HandlingTouch&) = delete;

private:
    bool& flag_;
    bool was_;
};

// The clip that receives a pointer landing on this leaf: the deepest that takes the mouse.
Clip* receiverOf(Clip* leaf) {
    if (!leaf) return nullptr;
    std::vector<Clip*> chain;  // root first
    for (Clip* c = leaf; c; c = c->parent()) chain.insert(chain.begin(), c);
    Clip* target = nullptr;
    for (Clip* c : chain) {
        if (c->mouseEnabled()) target = c;
        // Nothing below this clip may receive the pointer. If it refuses the mouse itself, the
        // nearest ancestor that takes it does, or none.
        if (!c->mouseChildren()) return c->mouseEnabled() ? c : target;
    }
    return target;
}

bool answersTaps(const Clip* c) {
    for (; c; c = c->parent())
        if (c->hasHandlers(PointerKind::Tap) || c->hasHandlers(PointerKind::Press)) return true;
    return false;
}

// The clip of one tier's tree that receives a pointer at p. A point on the paint of something that
// answers taps is its own; elsewhere the smoothed edge of something tappable close by takes it, so an
// edge never steals from a neighbour's paint under it.
Clip* tierTarget(Clip* tier, Point p, const Clip* ignoring) {
    Clip* painted = receiverOf(deepestHit(tier, p, ignoring, Reach::Paint));
    if (answersTaps(painted)) return painted;
    Clip* near = receiverOf(deepestHit(tier, p, ignoring, Reach::NearPaint));
    return answersTaps(near) ? near : painted;
}
}  // namespace

Clip* Stage::hitTarget(Point p, const Clip* ignoring) const {
    // An overlay clip that takes the pointer covers the game's tree even when it answers no taps.
    if (Clip* t = tierTarget(overlay_.get(), p, ignoring)) return t;
    return root_ ? tierTarget(root_.get(), p, ignoring) : nullptr;
}

Rect Stage::measureText(const std::string& text, const TextStyle& style) const {
    if (textMeasure_) return textMeasure_->measure(text, style);
    // An estimate for when no measurer is set, counting bytes, not letters. "Play" at size 20 is 4
    // * 11 = 44 wide and 25 high; centred in a width of 100 it starts at 28.
    double w = style.size * 0.55 * static_cast<double>(text.size());
    double box = style.width > 0 ? style.width : w;
    double x = style.align == "center" ? (box - w) / 2 : style.align == "right" ? box - w : 0;
    return {x, 0, w, style.size * 1.25};
}

void Stage::dispatchChain(PointerKind kind, Clip* target, Point p, const Clip* pressed, int wheel) {
    if (!target) return;
    // The route is fixed and held by shared pointers before the first handler runs, so a clip
    // removed on the way stays valid until its turn, when it is skipped.
    std::vector<std::shared_ptr<Clip>> chain;
    for (Clip* c = target; c; c = c->parent()) chain.push_back(c->shared_from_this());
    PointerEvent e{p, target, nullptr, wheel};
    for (auto& c : chain) {
        if (!receivesInput(*target)) return;  // a handler may lock input for what follows
        // A tap belongs to the clips that both the press and the release landed on.
        if (pressed && c.get() != pressed && !c->isAncestorOf(pressed)) continue;
        if (!c->onStage()) continue;
        c->dispatch(kind, e);
    }
}

void Stage::runStageHandlers(std::vector<Keyed<PointerHandler>>& list, Point p, Clip* target) {
    std::vector<std::string> keys;
    for (const auto& k : list) keys.push_back(k.key);
    PointerEvent e{p, target, nullptr};
    for (const std::string& key : keys) {
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& k) { return k.key == key; });
        if (it == list.end()) continue;
        if (!alive(*it)) {
            list.erase(it);
            continue;
        }
        auto fn = it->fn;
        fn(e);
    }
}

void Stage::overlayClosed() {
    // An overlay closed by the player's own touch holds nothing back; one that closes otherwise
    // makes presses be dropped for a short while.
    if (!handlingTouch_) pressesHeldUntil_ = now_ + kTapsHeldAfterOverlayMs;
}

void Stage::pointerDown(Point p) {
    const HandlingTouch touch(handlingTouch_);
    pointer_ = p;
    pressTarget_.reset();
    markDirty();
    // Decided once per touch and remembered, so the release is dropped too even if the waiting
    // time ends in between.
    pressHeld_ = now_ < pressesHeldUntil_;
    if (pressHeld_) return;
    Clip* t = hitTarget(p);
    if (!t || !receivesInput(*t)) return;
    pressTarget_ = t->shared_from_this();
    dispatchChain(PointerKind::Press, t, p);
    // The press handlers may have removed the target or locked input, so both are checked again.
    if (t->onStage() && receivesInput(*t)) runStageHandlers(stagePress_, p, t);
}

void Stage::pointerMove(Point p) {
    const HandlingTouch touch(handlingTouch_);
    bool moved = p.x != pointer_.x || p.y != pointer_.y;
    pointer_ = p;
    if (moved && !pointerVisible_) markDirty();
    if (Clip* t = hitTarget(p); t && receivesInput(*t)) dispatchChain(PointerKind::Move, t, p);
    // The game's drags follow the pointer even while its input is locked.
    runStageHandlers(stageMove_, p);
}

void Stage::pointerUp(Point p) {
    const HandlingTouch touch(handlingTouch_);
    pointer_ = p;
    // Moved out first, so the stage no longer remembers this press while handlers run.
    std::shared_ptr<Clip> pressed = std::move(pressTarget_);
    pressTarget_.reset();
    Clip* t = pressHeld_ ? nullptr : hitTarget(p);  // the whole touch of a dropped press is dropped
    pressHeld_ = false;
    if (t && !receivesInput(*t)) t = nullptr;
    // Keeps the target alive through the release handlers, as it is read again for the tap.
    std::shared_ptr<Clip> keep = t ? t->shared_from_this() : nullptr;
    if (t) dispatchChain(PointerKind::Release, t, p);
    // Runs without a target too, so a drag can end over empty space or while input is locked. The
    // tap comes last, after these handlers.
    runStageHandlers(stageRelease_, p);
    if (t && pressed && pressed->onStage() && t->onStage() && receivesInput(*t))
        dispatchChain(PointerKind::Tap, t, p, pressed.get());
    markDirty();
}

void Stage::pointerWheel(Point p, int notches) {
    pointer_ = p;
    const int step = notches < 0 ? -1 : 1;
    // One event per notch: -3 sends three events of -1, and 0 sends none. The target is looked up
    // each time, as a handler may have moved what lies under the pointer.
    for (int n = 0; n != notches; n += step)
        if (Clip* t = hitTarget(p); t && receivesInput(*t)) dispatchChain(PointerKind::Wheel, t, p, nullptr, step);
}

Cursor Stage::cursor() const {
    if (!pointerVisible_) return Cursor::Hidden;
    Clip* t = hitTarget(pointer_);
    if (!t || !receivesInput(*t)) return Cursor::Arrow;
    // A button's inner parts need no mode of their own: one ancestor in button mode is enough for
    // the hand.
    for (Clip* c = t; c; c = c->parent())
        if (c->buttonMode()) return Cursor::Hand;
    return Cursor::Arrow;
}

}  // namespace lv
