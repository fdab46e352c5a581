// A screen nobody touches costs nothing: the clock has work at most once a second.
#include "app/window_loop.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

class IdleWakeTest : public GameTest {
protected:
    // Lets `ms` pass as the window loop would, waking only when work is due; counts the wakes that
    // fall within those `ms`.
    int wakesOver(double ms) {
        int wakes = 0;
        for (double passed = 0;;) {
            auto due = h->stage().msUntilNextWork();
            if (!due) break;
            const double step = std::max(*due, 1.0);
            if (passed + step > ms) break;
            h->wait(step);
            passed += step;
            ++wakes;
        }
        return wakes;
    }
};

TEST_F(IdleWakeTest, TheTitleSleepsUntilTouched) {
    toTitle();
    h->wait(3000);
    EXPECT_FALSE(h->stage().msUntilNextWork());
}

TEST_F(IdleWakeTest, AStillRoomWakesAtMostOnceASecond) {
    toMainView();
    h->wait(3000);  // the banner has loaded
    EXPECT_LE(wakesOver(20000), 20);
}

}  // namespace

namespace {

TEST(ClockStep, FollowsRealTimeUnlessTheProcessStalled) {
    const struct {
        double elapsed;
        int planned;
        double step;
    } cases[] = {
        {16, 0, 16},        // a busy frame
        {1990, 1986, 1990}, // a planned sleep until the next timer
        {60000, 60000, 60000},
        {900, 0, 900},
        {5000, 0, 1000},    // stalled: at most a second beyond the plan
        {65000, 60000, 61000},
        {-3, 0, 0},         // a clock that went back
    };
    for (const auto& c : cases) EXPECT_EQ(clockStepMs(c.elapsed, c.planned), c.step) << c.elapsed << " " << c.planned;
}

}  // namespace
