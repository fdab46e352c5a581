#pragma once
// How the simulated ad network behaves: whether requests fill, how long they take, and the timing
// of its full-screen ads. The settings file may change any of it.
#include <cstdint>
#include <string>

namespace lv {

enum class AdFill { Always, Never, Random };

struct SimulatedAdConfig {
    AdFill fill = AdFill::Always;
    double fillRate = 1.0;                 // with Random: the share of requests that fill
    std::uint64_t seed = 7;                // with Random: the same seed gives the same fills
    std::string failureReason = "no fill"; // reported when a request does not fill
    double latencyMs = 600;                // from a request to its ad or its failure
    double interstitialCloseMs = 2000;     // before the interstitial's close button shows
    double interstitialAutoCloseMs = 5000; // the interstitial closes itself
    double rewardedMs = 5000;              // length of the rewarded video
    bool supported = true;                 // false: a device without ads
};

}  // namespace lv
