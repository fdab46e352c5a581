#include "services/splash.hpp"

#include <memory>

#include "engine/symbol_library.hpp"
#include "engine/tween.hpp"

namespace lv {

namespace {

// The intro's motion: on a frame, one of its pictures starts moving one property to where it ends.
enum class Moves { Alpha, ScaleX, Y };

struct Cue {
    int frame;
    const char* clip;
    double seconds;
    Moves property;
    double to;
};

constexpr Cue kCues[] = {
    {2, "veil", 2.5, Moves::Alpha, 0},     // night lifts to dusk
    {2, "vane", 0.8, Moves::ScaleX, -1},   // the lark turns about its pole into the wind
    {24, "gable", 0.5, Moves::Alpha, 1},   // then the lights come on, one by one
    {42, "window1", 0.5, Moves::Alpha, 1},
    {58, "window2", 0.5, Moves::Alpha, 1},
    {70, "vane", 1.0, Moves::ScaleX, 1},
    {74, "window3", 0.5, Moves::Alpha, 1},
    {90, "window4", 0.5, Moves::Alpha, 1},
    {104, "lamp", 0.4, Moves::Alpha, 1},
    {120, "name", 1.2, Moves::Alpha, 1},
    {120, "name", 1.2, Moves::Y, 0},       // rising into the title's place
    {150, "tagline", 1.0, Moves::Alpha, 1},
    {170, "vane", 0.9, Moves::ScaleX, -1},
    {205, "vane", 0.9, Moves::ScaleX, 1},
};

TweenSpec specOf(const Cue& cue) {
    TweenSpec spec;
    switch (cue.property) {
        case Moves::Alpha: spec.alpha = cue.to; break;
        case Moves::ScaleX: spec.scaleX = cue.to; break;
        case Moves::Y: spec.y = cue.to; break;
    }
    return spec;
}

}  // namespace

void Splash::registerBehaviour(SymbolLibrary& library, AdCalls& ads, std::function<void()> showTitle) {
    library.registerFactory(kSymbol, [&ads, showTitle] { return std::make_shared<Splash>(ads, showTitle); });
}

void Splash::onFrame(int frame) {
    if (frame == 1) return startLoading();
    startCues(frame);
    if (frame == kInterstitialFrame) ads_.showPendingInterstitial();
    if (frame == kLastFrame) {
        stop();
        showTitle_();  // the last thing: the title takes the splash off the stage
    }
}

void Splash::startLoading() {
    stop();
    Stage* s = stage();
    if (!s) return;
    ads_.preloadRewardedVideoAd();
    ads_.preloadInterstitialAd();
    loading_ = s->timers().after(kLoadingMs, [this] { gotoAndPlay(kFirstAnimatedFrame); }, this);
    // A player who has seen it may cut it short from the very first frame.
    on(PointerKind::Tap, "skip", [this](const PointerEvent&) { skip(); });
}

void Splash::startCues(int frame) {
    Stage* s = stage();
    if (!s) return;
    for (const Cue& cue : kCues)
        if (Clip* c = cue.frame == frame ? child(cue.clip) : nullptr) s->tweens().to(*c, cue.seconds, specOf(cue), s->nowMs());
}

void Splash::skip() {
    if (currentFrame() >= kInterstitialFrame) return;
    // Skipped while still loading, the intro must not start over when the wait ends.
    if (Stage* s = stage()) s->timers().cancel(loading_);
    gotoAndPlay(kInterstitialFrame);
}

}  // namespace lv
