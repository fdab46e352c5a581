#pragma once
// The stage: the game's display tree and the overlay tier above it, the virtual clock and
// everything it drives (timers, tweens, playing timelines, per-frame handlers) and pointer dispatch.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip.hpp"
#include "engine/input_holds.hpp"
#include "engine/paused_clips.hpp"
#include "engine/timers.hpp"
#include "engine/tween.hpp"

namespace lv {

// Answers pixel questions about pictures; the picture store implements it, tests may fake it.
class PictureAlpha {
public:
    virtual ~PictureAlpha() = default;
    virtual bool opaqueAt(const std::string& picture, double localX, double localY) const = 0;
};

// Told of pictures likely to be drawn soon (the views and close-ups one tap away), so the renderer
// can make them ready while the game is idle. The newest list replaces the one before.
class PictureHints {
public:
    virtual ~PictureHints() = default;
    virtual void drawnSoon(const std::vector<std::string>& pictures) = 0;
};

// Measures text for bounds and hit tests; the renderer implements it with the real font.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual Rect measure(const std::string& text, const TextStyle& style) const = 0;
};

enum class Cursor { Arrow, Hand, Hidden };

class Stage {
public:
    // The play area, and below it a strip of its own for the banner ad, so an ad never covers a
    // control; the whole surface is kWidth x kHeight.
    static constexpr double kWidth = 800, kPlayHeight = 480, kBannerHeight = 50;
    static constexpr double kHeight = kPlayHeight + kBannerHeight;
    static constexpr double kFrameMs = 1000.0 / 30.0;

    Stage();
    ~Stage();

    void setRoot(std::shared_ptr<Clip> root);  // runs the root's entry scripts
    Clip* root() const { return root_.get(); }
    // Ads, dialogs and pop-ups: an empty root of their own, drawn above the game and hit before it.
    // The input lock holds the game's tree only, never this tier.
    Clip* overlay() const { return overlay_.get(); }
    bool inOverlay(const Clip& c) const { return &c == overlay_.get() || overlay_->isAncestorOf(&c); }

    // ---- time
    double nowMs() const { return now_; }
    void advance(double ms);  // runs everything due in the next `ms` of virtual time
    // Milliseconds until something is due (timer, tween, frame tick); nullopt when idle.
    std::optional<double> msUntilNextWork() const;
    TimerQueue& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }
    // Holds the tweens and timers of `clip` and every clip inside it (also those started while it is
    // paused) until it is resumed; they then go on with the time they had left. Pausing a paused
    // subtree or resuming a running one does nothing.
    void pause(const Clip& clip);
    void resume(const Clip& clip);

    // ---- per-frame and stage-wide handlers; an owner clip ends them when it leaves the stage
    void onEnterFrame(const std::string& key, std::function<void()> fn, const Clip* owner = nullptr);
    void offEnterFrame(const std::string& key);
    bool hasEnterFrame(const std::string& key) const;
    void onStageMove(const std::string& key, PointerHandler fn, const Clip* owner = nullptr);
    void offStageMove(const std::string& key);
    void onStageRelease(const std::string& key, PointerHandler fn, const Clip* owner = nullptr);
    void offStageRelease(const std::string& key);
    // Told of every press the game's tree receives, after its clips' own handlers, with the clip hit
    // as the event's target.
    void onStagePress(const std::string& key, PointerHandler fn, const Clip* owner = nullptr);
    void offStagePress(const std::string& key);
    bool hasStageMove(const std::string& key) const;
    bool hasStageRelease(const std::string& key) const;

    // ---- input
    void pointerDown(Point p);
    void pointerMove(Point p);
    void pointerUp(Point p);
    // The mouse wheel over p, turned `notches` toward the player (away when negative): one Wheel
    // event a notch to what lies under the pointer, each held back by the input lock as a press is.
    void pointerWheel(Point p, int notches);
    Point pointer() const { return pointer_; }
    // An overlay went away: a press in the next kTapsHeldAfterOverlayMs was aimed at it, not at what
    // it uncovered (an ad's close button may sit on a menu button), so it is dropped. A close the
    // player's own touch made holds nothing back.
    static constexpr double kTapsHeldAfterOverlayMs = 300;
    void overlayClosed();
    // The input lock: each taker holds it for itself, until it lets go or leaves the stage, and the
    // game's tree gets input again only once no hold remains.
    void holdInput(const Clip& taker) { holds_.take(taker); }
    void releaseInput(const Clip& taker) { holds_.release(taker); }
    bool holdsInput(const Clip& taker) const { return holds_.holds(taker); }
    bool inputLocked() const { return holds_.any(); }
    // Whether pointer input reaches c now: the lock stops the game's tree, not the overlay tier.
    bool receivesInput(const Clip& c) const { return !inputLocked() || inOverlay(c); }
    void setPointerVisible(bool v) { pointerVisible_ = v; markDirty(); }
    bool pointerVisible() const { return pointerVisible_; }
    Cursor cursor() const;
    // Deepest clip whose content is hit at p, honouring visibility, masks and mouse flags; the
    // overlay tier first. `ignoring` and the clips inside it are passed over, so a dragged clip
    // finds what it is dropped on.
    Clip* hitTarget(Point p, const Clip* ignoring = nullptr) const;

    // ---- services the tree asks for
    void setPictureAlpha(const PictureAlpha* a) { pictureAlpha_ = a; }
    const PictureAlpha* pictureAlpha() const { return pictureAlpha_; }
    void setPictureHints(PictureHints* h) { pictureHints_ = h; }
    void hintPictures(const std::vector<std::string>& pictures) {
        if (pictureHints_) pictureHints_->drawnSoon(pictures);
    }
    void setTextMeasure(const TextMeasure* m) { textMeasure_ = m; }
    Rect measureText(const std::string& text, const TextStyle& style) const;

    // ---- rendering on demand
    void markDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    void clearDirty() { dirty_ = false; }

    void registerPlaying(Clip* c);

    // A goto to a label its clip's timeline lacks goes nowhere. Each one is noted, the first
    // kMaxMissingLabels (`Symbol92 at "Clip1/mv5": no label "a9"`), so a test fails on a misspelt
    // label instead of the game going on without a word.
    static constexpr std::size_t kMaxMissingLabels = 16;
    void noteMissingLabel(const Clip& clip, std::string_view label);
    const std::vector<std::string>& missingLabels() const { return missingLabels_; }

private:
    template <class Fn>
    struct Keyed {
        std::string key;
        Fn fn;
        std::weak_ptr<const Clip> owner;
        bool hasOwner = false;
    };
    template <class Fn>
    static void addKeyed(std::vector<Keyed<Fn>>& list, const std::string& key, Fn fn, const Clip* owner);
    template <class Fn>
    static void removeKeyed(std::vector<Keyed<Fn>>& list, const std::string& key);
    template <class Fn>
    static bool alive(const Keyed<Fn>& k);

    void syncPaused();
    bool needsFrameTicks(const Clip* besides = nullptr) const;
    // Frames count from now for work that starts while nothing ticks: it never catches up on idle time.
    void startTicksNow(const Clip* besides = nullptr);
    void frameTick();
    void dispatchChain(PointerKind kind, Clip* target, Point p, const Clip* stopBelow = nullptr, int wheel = 0);
    void runStageHandlers(std::vector<Keyed<PointerHandler>>& list, Point p, Clip* target = nullptr);

    std::shared_ptr<Clip> root_;
    std::shared_ptr<Clip> overlay_;
    double now_ = 0;
    long long ticksDone_ = 0;
    PausedClips paused_;  // before the queues that read it
    TimerQueue timers_{paused_};
    Tweens tweens_{paused_};
    std::vector<std::weak_ptr<Clip>> playing_;
    std::vector<Keyed<std::function<void()>>> enterFrame_;
    std::vector<Keyed<PointerHandler>> stageMove_, stageRelease_, stagePress_;

    Point pointer_;
    std::shared_ptr<Clip> pressTarget_;
    bool handlingTouch_ = false;
    double pressesHeldUntil_ = -1;
    bool pressHeld_ = false;
    InputHolds holds_;
    bool pointerVisible_ = true;
    bool dirty_ = true;
    const PictureAlpha* pictureAlpha_ = nullptr;
    PictureHints* pictureHints_ = nullptr;
    const TextMeasure* textMeasure_ = nullptr;
    std::vector<std::string> missingLabels_;
};

}  // namespace lv
