#include "services/ad_break.hpp"

#include "engine/stage.hpp"
#include "engine/symbol_library.hpp"
#include "state/ads_fields.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {

constexpr const char* kBreakLabel = "adv";
constexpr const char* kAfterBreakLabel = "ends";

// The host: idle on frame 1, the break under "adv", after it "ends". It never takes a tap, so a
// break shown over the room does not swallow the player's taps as a button would.
class BreakHost : public Clip {
public:
    void onFrame(int frame) override {
        if (frame == 1 || frame == 3 || frame == 5) stop();
        if (frame == 1) {
            setMouseEnabled(false);
            setMouseChildren(false);
        }
    }
};

// The break animation: a card that fades in, counts down with a filling bar, then asks for the ad.
class BreakAnimation : public Clip {
public:
    static constexpr double kFadeInSeconds = 0.3;
    explicit BreakAnimation(AdBreak& adBreak) : adBreak_(adBreak) {}
    void onFrame(int frame) override {
        if (frame == 1) {
            play();
            setAlpha(0);
            TweenSpec fadeIn;
            fadeIn.alpha = 1;
            if (Stage* s = stage()) s->tweens().to(*this, kFadeInSeconds, fadeIn, s->nowMs());
        }
        if (Clip* bar = child("bar")) bar->setScaleX(static_cast<double>(frame) / AdBreak::kAdFrame);
        if (frame == AdBreak::kAdFrame) {
            stop();
            adBreak_.breakAnimationEnded();
        }
    }

private:
    AdBreak& adBreak_;
};

// The short variant shows an interstitial that is already loaded; it leaves the countdown alone.
class ShortBreakAnimation : public Clip {
public:
    static constexpr int kAdFrame = 6, kLastFrame = 9;
    explicit ShortBreakAnimation(AdCalls& ads) : ads_(ads) {}
    void onFrame(int frame) override {
        if (frame == 1) play();
        if (frame == kAdFrame) ads_.showPendingInterstitial();
        if (frame == kLastFrame) {
            stop();
            if (Clip* host = parent()) host->gotoAndStop(kAfterBreakLabel);
        }
    }

private:
    AdCalls& ads_;
};

}  // namespace

void AdBreak::registerBehaviours(SymbolLibrary& library) {
    library.registerSymbol<BreakHost>(kHostSymbol);
    library.registerFactory(kAnimationSymbol, [this] { return std::make_shared<BreakAnimation>(*this); });
    library.registerFactory(kShortAnimationSymbol, [this] { return std::make_shared<ShortBreakAnimation>(ads_); });
}

void AdBreak::initAds() {
    host_.fields().timeCnt = kSecondsBetweenBreaks;
    startCountdown();
}

void AdBreak::startCountdown() {
    countdown_.start(host_.stage(), host_.mainClip());
}

void AdBreak::stopCountdown() {
    countdown_.stop();
}

void AdBreak::timerFun() {
    AdsFields& f = host_.fields();
    if (!f.gametimeStart || f.timedeactive || f.gametimePause || host_.record().monVal || host_.record().Hint_clicked || onBreak())
        return;
    f.timeCnt -= 1;
    if (f.timeCnt > 0) return;
    f.timeCnt = kSecondsBetweenBreaks;
    if (Clip* h = host()) h->gotoAndStop(kBreakLabel);
    startCountdown();
}

bool AdBreak::onBreak() const {
    Clip* h = host();
    return h && h->currentLabel() == kBreakLabel;
}

void AdBreak::breakAnimationEnded() {
    ads_.showInterstitialAd();
    startCountdown();
    if (Clip* h = host()) h->gotoAndStop(kAfterBreakLabel);
}

void AdBreak::handleDeactivate() {
    Clip* ins = onBreak() ? animation() : nullptr;
    if (!ins || ins->currentFrame() < kFreezableFirst || ins->currentFrame() > kFreezableLast) return;
    host_.fields().adStatus = true;
    freezeOrPlayAnimation();
}

void AdBreak::onResume() {
    if (!onBreak() || !host_.fields().adStatus) return;
    host_.fields().adStatus = false;
    freezeOrPlayAnimation();
}

void AdBreak::hold() {
    if (held() || !countdown_.running()) return;
    countdown_.hold();
    freezeOrPlayAnimation();
}

void AdBreak::release() {
    if (!held()) return;
    countdown_.release();
    freezeOrPlayAnimation();
}

Clip* AdBreak::host() const { return host_.mainClip().child("nMc"); }

Clip* AdBreak::animation() const {
    Clip* h = host();
    return h ? h->child("ins") : nullptr;
}

// The animation stands while the app is away with it early on, or while the player pauses; its
// fade and any other motion of its own stand with it.
void AdBreak::freezeOrPlayAnimation() {
    Clip* ins = onBreak() ? animation() : nullptr;
    if (!ins) return;
    Stage& stage = host_.stage();
    if (host_.fields().adStatus || held()) {
        ins->stop();
        stage.pause(*ins);
    } else {
        stage.resume(*ins);
        ins->play();
    }
}

}  // namespace lv
