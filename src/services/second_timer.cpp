/*
 * Builds the one-second tick from the stage's timers. secondBeganMs_ marks where the current
 * second began, and hold() and release() use it to carry the unfinished part across a pause.
 */
#include "services/second_timer.hpp"

#include <algorithm>

#include "engine/clip.hpp"
#include "engine/stage.hpp"

namespace lv {

void SecondTimer::start(Stage& stage, const Clip& owner) {
    stop();
    stage_ = &stage;
    owner_ = owner.weak_from_this();
    secondBeganMs_ = stage.nowMs();
    schedule(kPeriodMs);
}

void SecondTimer::stop() {
    if (stage_) stage_->timers().cancel(id_);
    id_ = 0;
    // Forgets a hold too, so a later release() does not restart a stopped timer.
    leftWhenHeldMs_.reset();
}

void SecondTimer::hold() {
    if (held() || !stage_ || !stage_->timers().active(id_)) return;
    leftWhenHeldMs_ = std::clamp(secondBeganMs_ + kPeriodMs - stage_->nowMs(), 0.0, kPeriodMs);
    stage_->timers().cancel(id_);
    id_ = 0;
}

void SecondTimer::release() {
    if (!held()) return;
    double left = *leftWhenHeldMs_;
    leftWhenHeldMs_.reset();
    // Places the second's start in the past: held with 700 ms left and released at 9000, it began
    // at 8700, so holding again at 9100 leaves 600.
    secondBeganMs_ = stage_->nowMs() + left - kPeriodMs;
    schedule(left);
}

bool SecondTimer::running() const { return held() || (stage_ && stage_->timers().active(id_)); }

void SecondTimer::schedule(double firstMs) {
    auto owner = owner_.lock();
    if (!owner) return;
    TimerQueue& timers = stage_->timers();
    if (firstMs >= kPeriodMs) {
        id_ = timers.every(kPeriodMs, [this] { fire(); }, owner.get());
        return;
    }
    // The rest of a held second first, then whole seconds again.
    id_ = timers.after(firstMs, [this] {
        // The repeating timer is set before the tick, so a stop() or hold() made from inside the
        // tick cancels it.
        id_ = stage_->timers().every(kPeriodMs, [this] { fire(); }, owner_.lock().get());
        fire();
    }, owner.get());
}

void SecondTimer::fire() {
    // Set before the tick, so a hold() from inside it measures the new second.
    secondBeganMs_ = stage_->nowMs();
    tick_();
}

}  // namespace lv
