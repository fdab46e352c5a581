#pragma once
// Build settings the game reads: ad units, page addresses and the ad simulation.
#include <string>

#include "services/simulated_ad_config.hpp"

namespace lv {

struct GameSettings {
    std::string bannerUnit = "larkvane-banner-sim";
    std::string interstitialUnit = "larkvane-interstitial-sim";
    std::string rewardedUnit = "larkvane-rewarded-sim";
    std::string publisherPage;
    std::string privacyPage;
    std::string walkthroughPage;
    std::string ratingPage;
    SimulatedAdConfig ads;
};

}  // namespace lv
