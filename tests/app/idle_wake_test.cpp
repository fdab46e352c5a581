// A screen nobody touches costs nothing: the clock has work at most once a second.
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

class IdleWakeTest : public GameTest {
protected:
    // Lets `ms` pass as the window loop would, waking only when work is due; counts the wakes.
    int wakesOver(double ms) {
        int wakes = 0;
        for (double passed = 0; passed < ms;) {
            auto due = h->stage().msUntilNextWork();
            if (!due) break;
            const double step = std::max(*due, 1.0);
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
