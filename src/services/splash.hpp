#pragma once
// The start-up splash on the boot frame: it asks for the first ads, holds its first frame while they
// load, plays the intro and ends on the title. Its timing never waits on an ad, so a network that
// never fills cannot keep the player from the title.
#include <functional>

#include "engine/clip.hpp"
#include "engine/stage.hpp"
#include "services/ad_calls.hpp"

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

    // `showTitle` moves the main object on to the title.
    Splash(AdCalls& ads, std::function<void()> showTitle) : ads_(ads), showTitle_(std::move(showTitle)) {}
    static void registerBehaviour(SymbolLibrary& library, AdCalls& ads, std::function<void()> showTitle);

    void onFrame(int frame) override;

private:
    void startLoading();
    void startCues(int frame);
    // A tap, from the first frame on, cuts it short; the interstitial and the title follow as usual.
    void skip();

    AdCalls& ads_;
    std::function<void()> showTitle_;
    TimerId loading_ = 0;
};

}  // namespace lv
