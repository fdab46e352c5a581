#pragma once
// The start-up splash on the boot frame: it asks for the first ads, holds its first frame while they
// load, plays the intro and ends on the title. Its timing never waits on an ad, so a network that
// never fills cannot keep the player from the title.
#include "engine/clip.hpp"
#include "engine/stage.hpp"
#include "services/splash_host.hpp"

namespace lv {

class SymbolLibrary;

class Splash : public Clip {
public:
    static constexpr const char* kSymbol = "Symbol1copy22_1";
    static constexpr double kLoadingMs = 4000;  // the still first frame, while the ads load
    static constexpr int kFirstAnimatedFrame = 2;
    static constexpr int kInterstitialFrame = 245;
    static constexpr int kLastFrame = 250;
    // From the boot frame to the title at the latest, frame ticks included.
    static constexpr double kToTitleMs = kLoadingMs + kLastFrame * Stage::kFrameMs;

    explicit Splash(SplashHost& host) : host_(host) {}
    static void registerBehaviour(SymbolLibrary& library, SplashHost& host);

    void onFrame(int frame) override;

private:
    void startLoading();
    void startCues(int frame);
    // A tap, from the first frame on, cuts it short; the interstitial and the title follow as usual.
    void skip();

    SplashHost& host_;
    TimerId loading_ = 0;
};

}  // namespace lv
