#pragma once
// Asking the player to rate the game: the prompt's texts, and the store page to send them to.
#include <optional>
#include <string>

#include "engine/page_opener.hpp"

namespace lv {

struct RatingPrompt {
    std::string title;
    std::string message;
    std::string rateButton;
    std::string laterButton;

    bool operator==(const RatingPrompt&) const = default;
};

class RatingService {
public:
    virtual ~RatingService() = default;
    virtual void setup(const RatingPrompt& prompt) = 0;
    virtual void showRatingsPageNow() = 0;
};

// Keeps the prompt for an overlay to draw and opens the configured page through opener.
class SimulatedRatingService final : public RatingService {
public:
    SimulatedRatingService(PageOpener& opener, std::string pageUrl)
        : opener_(opener), pageUrl_(std::move(pageUrl)) {}

    void setup(const RatingPrompt& prompt) override { prompt_ = prompt; }
    void showRatingsPageNow() override;

    const std::optional<RatingPrompt>& prompt() const { return prompt_; }

private:
    PageOpener& opener_;
    std::string pageUrl_;
    std::optional<RatingPrompt> prompt_;
};

}  // namespace lv
