#include "services/ad_ticker.hpp"

namespace lv {

AdTicker::AdTicker(SimulatedAdService& ads, Stage& stage, std::function<void()> onChange)
    : ads_(ads), stage_(stage), onChange_(std::move(onChange)) {
    ads_.setChangeListener([this] { changed(); });
    changed();  // what was asked for before the ticker existed (the boot frame's loads) moves on too
}

void AdTicker::changed() {
    onChange_();
    if (!ads_.busy() || stage_.timers().active(timer_)) return;
    lastMs_ = stage_.nowMs();  // nothing was under way, so no time is owed
    timer_ = stage_.timers().every(kStepMs, [this] { tick(); });
}

void AdTicker::tick() {
    const double now = stage_.nowMs();
    ads_.advance(now - lastMs_);
    lastMs_ = now;
    onChange_();
    if (!ads_.busy()) stage_.timers().cancel(timer_);
}

}  // namespace lv
