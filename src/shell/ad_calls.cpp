// Advertising and rating as the game asks for them, through their parts.
#include "shell/ads.hpp"
#include "state/my_var.hpp"

namespace lv {

// These calls hand straight on to the part that does the work, advertising_ or rating_, and keep
// no state of their own.
void Ads::showSmartBanner() { advertising_.showSmartBanner(); }
void Ads::showAdBottomCenter() { advertising_.showAdBottomCenter(); }
void Ads::destroyAd() { advertising_.destroyAd(); }
void Ads::showInterstitialAd() { advertising_.showInterstitialAd(); }
void Ads::preloadInterstitialAd() { advertising_.preloadInterstitialAd(); }
void Ads::showPendingInterstitial() { advertising_.showPendingInterstitial(); }
void Ads::preloadRewardedVideoAd() { advertising_.preloadRewardedVideoAd(); }
void Ads::showPendingRewardedVideo() { advertising_.showPendingRewardedVideo(); }
void Ads::showRatingsPageNow() { rating_.showRatingsPageNow(); }

// Read afresh at each call: bootEntry clears gametimeStart, so the answer is no from the boot
// frame until the flag is raised.
bool AdvertisingLink::gamePlayed() const { return ads_.gametimeStart; }
// Walkthrough::rewardedVideoClosed raises this flag, after which the walkthrough opens without a
// video.
bool AdvertisingLink::walkthroughUnlocked() const { return MyVar::screenDismiss; }
void AdvertisingLink::rewardedVideoClosed() { ads_.rewardedVideoClosed(); }
Log& AdvertisingLink::log() { return ads_.services().log; }

}  // namespace lv
