#pragma once
// Draws the rating prompt: the framed question with its three answers, over the game in the
// stage's overlay tier, shown while the rating service shows its prompt.
#include "engine/clip.hpp"
#include "services/simulated_rating_service.hpp"

namespace lv {

class RatingOverlay : public Clip {
public:
    static constexpr const char* kSymbol = "rating_prompt";
    static constexpr const char* kName = "ratingPrompt";  // its name in the overlay tier
    explicit RatingOverlay(SimulatedRatingService& rating) : rating_(rating) {}
    void onFrame(int frame) override;
    // Shows the prompt with the service's texts while the service shows it.
    void sync();

private:
    SimulatedRatingService& rating_;
};

}  // namespace lv
