// Advertising as the game asks for it. (Interim: straight onto the ad service.)
#include "shell/ads.hpp"

namespace lv {

void Ads::showSmartBanner() { services_.ads.showBanner(); }
void Ads::banner_new() {
    if (gametimeStart) showSmartBanner();
}
void Ads::showAdBottomCenter() { services_.ads.showBanner(); }
void Ads::destroyAd() { services_.ads.destroyBanner(); }
void Ads::showInterstitialAd() { services_.ads.loadInterstitial(); }
void Ads::preloadInterstitialAd() { services_.ads.loadInterstitial(); }
void Ads::showPendingInterstitial() { services_.ads.showInterstitial(); }
void Ads::preloadRewardedVideoAd() { services_.ads.loadRewarded(); }
void Ads::showPendingRewardedVideo() { services_.ads.showRewarded(); }
void Ads::showRatingsPageNow() { services_.rating.showRatingsPageNow(); }

}  // namespace lv
