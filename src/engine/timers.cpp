/*
 * Timers live in a map ordered by id, each with an absolute due time. Adding one sets its due time
 * from the current clock, syncPaused puts timers on hold or releases them as their owners pause
 * and resume, and runDue fires those that are due, earliest first. Callbacks may add or cancel
 * timers freely, because runDue searches the map afresh after each one.
 */
#include "engine/timers.hpp"

#include <vector>

#include "engine/clip.hpp"

namespace lv {

TimerId TimerQueue::add(double ms, double interval, std::function<void()> fn, const Clip* owner) {
    Timer t;
    t.due = now_ + std::max(0.0, ms);
    t.interval = interval;
    t.fn = std::move(fn);
    if (owner) {
        t.owner = owner->weak_from_this();
        t.hasOwner = true;
        // An owner that is already paused puts its new timer on hold from the start, without
        // waiting for the next syncPaused.
        if (paused_.holds(owner)) t.heldSince = now_;
    }
    TimerId id = nextId_++;
    timers_.emplace(id, std::move(t));
    return id;
}

TimerId TimerQueue::every(double ms, std::function<void()> fn, const Clip* owner) {
    // A zero interval would spin forever inside one advance; one millisecond is the floor.
    double interval = std::max(1.0, ms);
    return add(interval, interval, std::move(fn), owner);
}

TimerId TimerQueue::after(double ms, std::function<void()> fn, const Clip* owner) {
    return add(ms, 0, std::move(fn), owner);
}

void TimerQueue::cancel(TimerId id) { timers_.erase(id); }
bool TimerQueue::active(TimerId id) const { return timers_.count(id) != 0; }
void TimerQueue::clear() { timers_.clear(); }

// hasOwner tells a timer that never had an owner from one whose owner has been destroyed; the weak
// pointer is empty in both cases.
bool TimerQueue::ownerGone(const Timer& t) const {
    if (!t.hasOwner) return false;
    auto o = t.owner.lock();
    return !o || !o->onStage();
}

void TimerQueue::syncPaused(double now) {
    for (auto& [id, t] : timers_) {
        if (t.hasOwner) holdOrRelease(paused_.holds(t.owner.lock().get()), t.heldSince, t.due, now);
    }
}

std::optional<double> TimerQueue::nextDue() const {
    std::optional<double> best;
    for (const auto& [id, t] : timers_)
        if (!t.heldSince && (!best || t.due < *best)) best = t.due;
    return best;
}

void TimerQueue::runDue(double now) {
    now_ = now;
    for (;;) {
        // Earliest due timer; the map order breaks ties by creation.
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            const Timer& t = it->second;
            if (!t.heldSince && t.due <= now && (next == timers_.end() || t.due < next->second.due)) next = it;
        }
        if (next == timers_.end()) return;
        if (ownerGone(next->second)) {
            timers_.erase(next);
            continue;
        }
        // The function is copied out because the map entry may be erased before or during the
        // call.
        std::function<void()> fn = next->second.fn;
        // Rescheduling counts from the old due time, not from now: with interval 10 and due 10,
        // runDue(35) fires at 10, 20 and 30 and leaves 40. It happens before the call, so a
        // callback can cancel its own timer.
        if (next->second.interval > 0)
            next->second.due += next->second.interval;
        else
            timers_.erase(next);
        fn();
    }
}

}  // namespace lv
