#pragma once
// The play clock: the seconds played, shown as minutes and seconds in `tmt`, and 7 points of score
// for every one of them.
#include <string>

#include "services/clock_host.hpp"
#include "services/second_timer.hpp"

namespace lv {

class PlayClock {
public:
    static constexpr int kPointsPerSecond = 7;

    explicit PlayClock(ClockHost& host) : host_(host) {}

    // Starts the clock's timer afresh (one at most) and shows the time played so far.
    void start();
    void stop() { timer_.stop(); }
    // The player's pause: the clock stands and goes on with the part-second it had left.
    void hold() { timer_.hold(); }
    void release() { timer_.release(); }
    bool running() const { return timer_.running(); }
    bool held() const { return timer_.held(); }
    // The clock's repeating timer. (The saved field of that name holds nothing a later run can use.)
    TimerId gid() const { return timer_.id(); }

    // One tick: a second more on the clock and on the score.
    void gametimer();

    // "mm:ss", two digits at least each: 65 s is "01:05", 6000 s is "100:00".
    static std::string clockText(int seconds);

private:
    void show();

    ClockHost& host_;
    SecondTimer timer_{[this] { gametimer(); }};
};

}  // namespace lv
