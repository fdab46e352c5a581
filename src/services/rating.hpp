#pragma once
// The game's use of the rating service: the prompt set up at start with the game's texts, a launch
// reported each start, the rating page on request, and a diagnostic line for each event.
#include <string>

#include "engine/log.hpp"
#include "services/rating_service.hpp"

namespace lv {

class Rating {
public:
    static constexpr const char* kTag = "[Rating] ";
    // Due from the third launch on; asked again three launches after "later".
    static const RatingSetup kSetup;

    Rating(RatingService& service, Log& log) : service_(service), log_(log) {}
    Rating(const Rating&) = delete;
    Rating& operator=(const Rating&) = delete;

    void start();
    void showRatingsPageNow();

private:
    void onEvent(RatingEvent event);
    void log(const std::string& line) { log_.info(kTag + line); }

    RatingService& service_;
    Log& log_;
};

}  // namespace lv
