#pragma once
// Draws the simulated ads: the strip below the play area with its banner, and the full-screen
// interstitial or rewarded video with its close button, progress bar and call to action. It lives
// in the stage's overlay tier, so its buttons work even while the game has locked input.
#include <functional>

#include "engine/clip.hpp"
#include "services/simulated_ad_service.hpp"

namespace lv {

class AdOverlay : public Clip {
public:
    static constexpr const char* kSymbol = "ad_overlay";
    static constexpr const char* kName = "adOverlay";  // its name in the overlay tier
    explicit AdOverlay(SimulatedAdService& ads) : ads_(ads) {}
    void onFrame(int frame) override;
    // Shows what the ad service shows now.
    void sync();

private:
    void armTap(const char* name, std::function<void()> action);
    void showCountdown(const AdScreen& screen);

    SimulatedAdService& ads_;
    bool fullScreenShown_ = false;
};

}  // namespace lv
