#pragma once
// Asking the player to rate the game: a prompt the service shows when it is due, and the store's
// rating page.
#include <functional>
#include <string>

namespace lv {

struct RatingSetup {
    std::string appId;
    std::string title;
    std::string message;
    std::string rateButton;
    std::string laterButton;
    std::string neverButton;
    int daysUntilPrompt = 0;      // days after the first launch before the first prompt
    int launchesUntilPrompt = 0;  // launches counted before the prompt is due
    int daysUntilReminder = 0;    // days after "later" before it may be due again

    bool operator==(const RatingSetup&) const = default;
};

enum class RatingEvent { Rate, Later, Never, NoNetwork, Shown };

class RatingService {
public:
    using Listener = std::function<void(RatingEvent)>;

    virtual ~RatingService() = default;
    virtual bool supported() const = 0;
    virtual std::string version() const = 0;
    virtual void setListener(Listener listener) = 0;
    virtual void create(const RatingSetup& setup) = 0;
    // The application was started: counts towards the prompt, and shows it when due.
    virtual void reportLaunch() = 0;
    virtual void showRatingsPageNow() = 0;
};

}  // namespace lv
