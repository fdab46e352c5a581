/*
 * Sets up the rating prompt and turns the service's events into log lines. start() creates the
 * prompt, then listens, then reports the launch, and that order matters because reporting may show
 * the prompt at once.
 */
#include "services/rating.hpp"

namespace lv {
namespace {

struct EventLine {
    RatingEvent event;
    const char* line;
};

// Has a row for each RatingEvent value; an event without one would leave no line in the log.
constexpr EventLine kEventLines[] = {
    {RatingEvent::Rate, "User did rate!"},
    {RatingEvent::Later, "user declined to rate."},
    {RatingEvent::Never, "user will never rate!"},
    {RatingEvent::NoNetwork, "Prompt could not be shown (internet connection?)"},
    {RatingEvent::Shown, "Prompt is showing"},
};

}  // namespace

// Filled by position in RatingSetup's field order. The numbers are days until the prompt, launches
// until the prompt and days until the reminder, so launches hold the prompt back and days do not.
const RatingSetup Rating::kSetup{"123456",       "Rate This App",   "If you like this app, please rate it!",
                                 "Rate Now",     "Ask Me Later",    "Don't ask again",
                                 0,              3,                 0};

void Rating::start() {
    if (!service_.supported()) {
        log("Rating is not supported on this platform; only mobile systems have it.");
        return;
    }
    service_.create(kSetup);
    log("Rating prompt " + service_.version() + " set up.");
    // Listening before the launch is reported, so a prompt that the launch makes due is heard.
    service_.setListener([this](RatingEvent event) { onEvent(event); });
    service_.reportLaunch();
}

void Rating::showRatingsPageNow() {
    log("Showing ratings page now...");
    if (service_.supported()) service_.showRatingsPageNow();
}

void Rating::onEvent(RatingEvent event) {
    for (const EventLine& e : kEventLines)
        if (e.event == event) return log(e.line);
}

}  // namespace lv
