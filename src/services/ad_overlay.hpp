#pragma once
// Draws the simulated ads over the whole game: the banner strip and the full-screen ad with its
// countdown and close button. It lives in the stage's overlay tier, so its close button works
// even while the game has locked input.
#include "engine/clip.hpp"
#include "services/ad_service.hpp"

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
    SimulatedAdService& ads_;
};

}  // namespace lv
