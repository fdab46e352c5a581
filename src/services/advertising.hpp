#pragma once
// The game's calls into the ad service and its reactions to the service's events: every failed
// load asks again, a dismissed interstitial makes way for the next, a closed rewarded video opens
// the walkthrough. Each step leaves a diagnostic line.
#include <string>

#include "services/ad_calls.hpp"
#include "services/ad_service.hpp"
#include "services/advertising_host.hpp"

namespace lv {

class Advertising final : public AdCalls {
public:
    static constexpr const char* kTag = "[Ads] ";

    Advertising(AdService& ads, AdvertisingHost& host) : ads_(ads), host_(host) {}
    Advertising(const Advertising&) = delete;
    Advertising& operator=(const Advertising&) = delete;

    // At start: initialises the service with the banner unit and listens to it, where supported.
    void start(const std::string& bannerUnit);

    void showSmartBanner() override;
    void showAdBottomCenter() override;
    void destroyAd() override;
    void showInterstitialAd() override;
    void preloadInterstitialAd() override;
    void showPendingInterstitial() override;
    void preloadRewardedVideoAd() override;
    void showPendingRewardedVideo() override;

private:
    void onEvent(const AdEvent& event);
    void failedToLoad(const AdEvent& event);
    void received(const AdEvent& event);
    void nextInterstitial(const AdEvent& event);
    void rewardedClosed(const AdEvent& event);
    void loadInterstitial(bool showWhenLoaded, const char* requestLine, const char* waitLine);
    void log(const std::string& line) { host_.log().info(kTag + line); }

    AdService& ads_;
    AdvertisingHost& host_;
};

}  // namespace lv
