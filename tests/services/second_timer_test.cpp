/*
 * Checks that the one-second timer keeps its rhythm when it is held, released and started again.
 * The stage supplies the time: the fixture starts the timer on its root clip, and each elapsed
 * second calls back to raise ticks.
 */
#include "services/second_timer.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/clip.hpp"
#include "engine/stage.hpp"

using namespace lv;

namespace {

struct SecondTimerTest : ::testing::Test {
    Stage stage;
    int ticks = 0;
    SecondTimer timer{[this] { ++ticks; }};

    void SetUp() override {
        stage.setRoot(std::make_shared<Clip>());
        timer.start(stage, *stage.root());
    }
};

TEST_F(SecondTimerTest, HeldItKeepsThePartOfTheSecondItHadLeft) {
    // One tick has come and 400 ms of the next second are used, so 600 remain. The minute spent on
    // hold must not count, and 599 + 1 ms after the release bring the tick.
    stage.advance(1400);
    ASSERT_EQ(ticks, 1);
    timer.hold();
    stage.advance(60000);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(timer.running());
    timer.release();
    stage.advance(599);
    EXPECT_EQ(ticks, 1);
    stage.advance(1);
    EXPECT_EQ(ticks, 2);
    stage.advance(1000);
    EXPECT_EQ(ticks, 3);  // whole seconds again after the rest of the held one
}

TEST_F(SecondTimerTest, HeldTwiceInsideOneSecondStillKeepsItsRest) {
    stage.advance(300);
    timer.hold();
    timer.hold();
    stage.advance(5000);
    timer.release();
    // 300 ms were used before the first hold and 200 are used here, which leaves 500. One release
    // ends the double hold.
    stage.advance(200);
    timer.hold();  // while the rest of the second is still running
    stage.advance(5000);
    timer.release();
    stage.advance(499);
    EXPECT_EQ(ticks, 0);
    stage.advance(1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(SecondTimerTest, EveryStartReplacesTheRunningTimer) {
    for (int i = 0; i < 5; ++i) {
        // Each start begins a new second, so these 1500 ms give no tick. Had the older timers kept
        // running, the count below would exceed 10.
        stage.advance(300);
        timer.start(stage, *stage.root());
    }
    timer.hold();
    timer.start(stage, *stage.root());  // a start also ends a hold
    EXPECT_FALSE(timer.held());
    stage.advance(10000);
    EXPECT_EQ(ticks, 10);
    timer.stop();
    stage.advance(5000);
    EXPECT_EQ(ticks, 10);
    EXPECT_FALSE(timer.running());
}

}  // namespace
