#pragma once
// A repeating one-second timer that can be held and let go again without losing the part of the
// second already gone: the play clock and the ad-break countdown both tick on one.
#include <functional>
#include <memory>
#include <optional>

#include "engine/timers.hpp"

namespace lv {

class Clip;
class Stage;

class SecondTimer {
public:
    static constexpr double kPeriodMs = 1000;

    explicit SecondTimer(std::function<void()> tick) : tick_(std::move(tick)) {}
    SecondTimer(const SecondTimer&) = delete;
    SecondTimer& operator=(const SecondTimer&) = delete;

    // A fresh second from now; the one that ran before is stopped first, so never two run. The
    // timer ends with `owner` too.
    void start(Stage& stage, const Clip& owner);
    void stop();
    // Held, it remembers how much of the second was left; let go, it ticks after just that much.
    void hold();
    void release();

    bool running() const;  // started and not stopped, held or not
    bool held() const { return leftWhenHeldMs_.has_value(); }
    TimerId id() const { return id_; }

private:
    void schedule(double firstMs);
    void fire();

    std::function<void()> tick_;
    Stage* stage_ = nullptr;
    std::weak_ptr<const Clip> owner_;
    TimerId id_ = 0;
    double secondBeganMs_ = 0;
    std::optional<double> leftWhenHeldMs_;
};

}  // namespace lv
