#pragma once
// Build settings the game reads: ad units, page addresses and the ad simulation.
#include <string>

namespace lv {

struct AdSimulation {
    double fill = 1.0;       // share of ad requests that get an ad
    bool failAll = false;    // every request fails
    double latencyMs = 600;  // time until a request answers
    unsigned seed = 7;
};

struct GameSettings {
    std::string bannerUnit = "larkvane-banner-sim";
    std::string interstitialUnit = "larkvane-interstitial-sim";
    std::string rewardedUnit = "larkvane-rewarded-sim";
    std::string publisherPage;
    std::string privacyPage;
    std::string walkthroughPage;
    std::string ratingPage;
    AdSimulation ads;
};

}  // namespace lv
