#pragma once
// Repeating timers and one-shot delays on the virtual clock.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/paused_clips.hpp"

namespace lv {

class Clip;
using TimerId = std::uint64_t;

class TimerQueue {
public:
    // Timers owned by clips that `paused` holds wait, keeping the time they have left.
    explicit TimerQueue(const PausedClips& paused) : paused_(paused) {}

    // owner: the timer dies with this clip (when it is destroyed or leaves the stage). May be null.
    TimerId every(double ms, std::function<void()> fn, const Clip* owner = nullptr);
    TimerId after(double ms, std::function<void()> fn, const Clip* owner = nullptr);
    void cancel(TimerId id);
    bool active(TimerId id) const;
    void clear();

    void setNow(double nowMs) { now_ = nowMs; }
    // Holds the timers of clips paused since the last call and lets go of those resumed, at `now`.
    void syncPaused(double now);
    std::optional<double> nextDue() const;  // of the timers not on hold
    // Runs every timer due at or before `now`, in due order (ties by creation order).
    void runDue(double now);
    std::size_t size() const { return timers_.size(); }

private:
    struct Timer {
        double due = 0;
        double interval = 0;  // 0 for one-shot
        std::function<void()> fn;
        std::weak_ptr<const Clip> owner;
        bool hasOwner = false;
        std::optional<double> heldSince;
    };
    TimerId add(double ms, double interval, std::function<void()> fn, const Clip* owner);
    bool ownerGone(const Timer& t) const;

    const PausedClips& paused_;
    std::map<TimerId, Timer> timers_;
    TimerId nextId_ = 1;
    double now_ = 0;
};

}  // namespace lv
