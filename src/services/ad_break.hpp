#pragma once
// The ad-break countdown: 480 seconds of active play, then the host `nMc` plays the break animation
// `ins`, which ends with an interstitial, and the countdown starts over.
#include "engine/timers.hpp"
#include "services/clock_host.hpp"
#include "services/ad_calls.hpp"
#include "services/second_timer.hpp"

namespace lv {

class SymbolLibrary;

class AdBreak {
public:
    static constexpr double kSecondsBetweenBreaks = 480;
    static constexpr const char* kHostSymbol = "Symbol70copy2_3";
    static constexpr const char* kAnimationSymbol = "Symbol69copy3_4";
    static constexpr const char* kShortAnimationSymbol = "Symbol1copy21_8";
    static constexpr int kAdFrame = 122;  // the break animation asks for the ad and ends
    // Frames of the break animation on which going to the background freezes it.
    static constexpr int kFreezableFirst = 2, kFreezableLast = 88;

    AdBreak(ClockHost& host, AdCalls& ads) : host_(host), ads_(ads) {}
    // Binds the host and both break animations to this countdown.
    void registerBehaviours(SymbolLibrary& library);

    // A new game: 480 seconds to go, on a fresh timer.
    void initAds();
    // The countdown's timer `tInt` afresh, keeping the seconds left (a continued game, a break's end).
    void startCountdown();
    void stopCountdown();
    bool countdownRunning() const { return countdown_.running(); }
    TimerId tInt() const { return countdown_.id(); }

    // One tick: counts only while a game is played in front, with no menu, connection pop-up,
    // walkthrough prompt or break in the way.
    void timerFun();
    bool onBreak() const;
    // The break animation has reached its ad.
    void breakAnimationEnded();

    // Going to the background early in a break freezes its animation; coming back lets it go on.
    void handleDeactivate();
    void onResume();
    // The player's pause holds the countdown and any break with it.
    void hold();
    void release();
    bool held() const { return countdown_.held(); }

private:
    Clip* host() const;
    Clip* animation() const;
    void freezeOrPlayAnimation();

    ClockHost& host_;
    AdCalls& ads_;
    SecondTimer countdown_{[this] { timerFun(); }};
};

}  // namespace lv
