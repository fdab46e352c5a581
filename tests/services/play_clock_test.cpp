/*
 * Checks how a number of seconds is written as clock text.
 */
#include "services/play_clock.hpp"

#include <gtest/gtest.h>

#include <climits>

using namespace lv;

namespace {

// Minutes are not wrapped into hours and may grow past two digits. The largest int, 2147483647, is
// 35791394 * 60 + 7.
TEST(PlayClockText, MinutesAndSecondsTwoDigitsAtLeast) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {65, "01:05"},
        {3599, "59:59"}, {5999, "99:59"}, {6000, "100:00"}, {INT_MAX, "35791394:07"},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayClock::clockText(c.seconds), c.text) << c.seconds;
}

}  // namespace
