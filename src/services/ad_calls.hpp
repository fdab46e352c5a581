#pragma once
// What the game asks of its advertising, by the names the rest of the game calls it. The part
// `Advertising` answers these; the ad breaks, the splash and the walkthrough are handed it directly.
namespace lv {

class AdCalls {
public:
    virtual ~AdCalls() = default;
    virtual void showSmartBanner() = 0;     // a banner centred at the bottom
    virtual void showAdBottomCenter() = 0;  // the standard banner that replaces a failed one
    virtual void destroyAd() = 0;           // the banner goes
    virtual void showInterstitialAd() = 0;       // load one and show it as soon as it is loaded
    virtual void preloadInterstitialAd() = 0;    // load one, to be shown later
    virtual void showPendingInterstitial() = 0;  // show the loaded one, if one is ready
    virtual void preloadRewardedVideoAd() = 0;
    virtual void showPendingRewardedVideo() = 0;
};

}  // namespace lv
