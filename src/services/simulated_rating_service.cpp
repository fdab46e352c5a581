#include "services/simulated_rating_service.hpp"

#include <algorithm>

namespace lv {
namespace {

// The keys of the prompt's own store.
constexpr const char* kLaunches = "launches";
constexpr const char* kFirstDay = "firstDay";
constexpr const char* kRemindFrom = "remindFrom";  // the day "later" may become due again
constexpr const char* kAnswered = "answered";      // rated or never: not asked again
constexpr std::int64_t kMaxLaunches = 1000000;     // counted no further; the file may say anything

}  // namespace

void SimulatedRatingService::reportLaunch() {
    Store& store = platform_.store;
    if (!setup_ || store.get(kAnswered).asBool()) return;
    // A first day yet to come (a clock set back, an edited file) would hold the prompt back for good.
    const Value firstDay = store.get(kFirstDay);
    if (!firstDay.isInteger() || firstDay.asInteger() > platform_.today()) store.set(kFirstDay, Value(platform_.today()));
    const std::int64_t launches = std::clamp<std::int64_t>(store.get(kLaunches).asInteger(), 0, kMaxLaunches - 1);
    store.set(kLaunches, Value(launches + 1));
    store.flush();
    if (!due()) return;
    if (!platform_.online()) return emit(RatingEvent::NoNetwork);
    showing_ = true;
    changed();
    emit(RatingEvent::Shown);
}

bool SimulatedRatingService::due() const {
    const Store& store = platform_.store;
    const std::int64_t today = platform_.today();
    return store.get(kLaunches).asInteger() >= setup_->launchesUntilPrompt &&
           today - store.get(kFirstDay).asInteger(today) >= setup_->daysUntilPrompt &&
           today >= store.get(kRemindFrom).asInteger(today);
}

void SimulatedRatingService::choose(RatingEvent answer) {
    const bool isAnswer = answer == RatingEvent::Rate || answer == RatingEvent::Later || answer == RatingEvent::Never;
    if (!showing_ || !isAnswer) return;
    showing_ = false;
    Store& store = platform_.store;
    if (answer == RatingEvent::Later) {
        store.set(kLaunches, Value(0));  // the launches count again from here
        store.set(kRemindFrom, Value(platform_.today() + setup_->daysUntilReminder));
    } else {
        store.set(kAnswered, Value(true));
    }
    store.flush();
    changed();
    if (answer == RatingEvent::Rate) platform_.pages.open(platform_.ratingPage);
    emit(answer);
}

void SimulatedRatingService::showRatingsPageNow() { platform_.pages.open(platform_.ratingPage); }

void SimulatedRatingService::emit(RatingEvent event) {
    const Listener listener = listener_;
    if (listener) listener(event);
}

void SimulatedRatingService::changed() const {
    if (changeListener_) changeListener_();
}

}  // namespace lv
