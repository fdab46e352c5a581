/*
 * Passes each splash request straight to the main object, held by reference, which must therefore
 * outlive the link.
 */
#include "shell/splash_link.hpp"

#include "shell/ads.hpp"

namespace lv {

void SplashLink::preloadRewardedVideoAd() { ads_.preloadRewardedVideoAd(); }
void SplashLink::preloadInterstitialAd() { ads_.preloadInterstitialAd(); }
void SplashLink::showPendingInterstitial() { ads_.showPendingInterstitial(); }
void SplashLink::showTitle() { ads_.gotoAndStop("playpage"); }

}  // namespace lv
