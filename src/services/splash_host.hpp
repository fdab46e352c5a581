#pragma once
// What the start-up splash asks of the main object: its ads, and the way on to the title.
namespace lv {

class SplashHost {
public:
    virtual ~SplashHost() = default;
    virtual void preloadRewardedVideoAd() = 0;
    virtual void preloadInterstitialAd() = 0;
    virtual void showPendingInterstitial() = 0;  // shows one only if it is ready
    virtual void showTitle() = 0;
};

}  // namespace lv
