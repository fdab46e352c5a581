#pragma once
// The rating prompt as a dialog of the game's own. Its counts live in a store of its own, never in
// the game's save, so a new game or a lost save does not ask again.
#include <optional>

#include "engine/page_opener.hpp"
#include "engine/store.hpp"
#include "services/rating_service.hpp"

namespace lv {

struct RatingPlatform {
    Store& store;
    PageOpener& pages;
    std::string ratingPage;
    std::function<bool()> online;
    std::function<std::int64_t()> today;  // days since some fixed day
};

class SimulatedRatingService final : public RatingService {
public:
    explicit SimulatedRatingService(RatingPlatform platform) : platform_(std::move(platform)) {}

    bool supported() const override { return true; }
    std::string version() const override { return "house prompt 1.0"; }
    void setListener(Listener listener) override { listener_ = std::move(listener); }
    void create(const RatingSetup& setup) override { setup_ = setup; }
    void reportLaunch() override;
    void showRatingsPageNow() override;

    // For the dialog that draws the prompt.
    const std::optional<RatingSetup>& setup() const { return setup_; }
    bool promptShowing() const { return showing_; }
    void setChangeListener(std::function<void()> listener) { changeListener_ = std::move(listener); }
    // The player's answer; nothing unless the prompt shows.
    void choose(RatingEvent answer);

private:
    bool due() const;
    void emit(RatingEvent event);
    void changed() const;

    RatingPlatform platform_;
    Listener listener_;
    std::function<void()> changeListener_;
    std::optional<RatingSetup> setup_;
    bool showing_ = false;
};

}  // namespace lv
