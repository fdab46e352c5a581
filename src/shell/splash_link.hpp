#pragma once
// What the splash may ask of the main object, and nothing more.
#include "services/splash_host.hpp"

namespace lv {

class Ads;

class SplashLink final : public SplashHost {
public:
    explicit SplashLink(Ads& ads) : ads_(ads) {}
    void preloadRewardedVideoAd() override;
    void preloadInterstitialAd() override;
    void showPendingInterstitial() override;
    void showTitle() override;

private:
    Ads& ads_;
};

}  // namespace lv
