// The junction close-up: the passage the dot-line puzzle opens, and coming back into it from the
// rooms beyond.
#include <string>

#include "engine/stage.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

const std::string kJunction = "Clip1/mv5";

class JunctionTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        toMainView();
    }
};

TEST_F(JunctionTest, ShutUntilTheLinesAreDrawn) {
    tap(kJunction);
    // The door's frame 1 is shut and frame 2 open, as the next test shows.
    EXPECT_EQ(find(kJunction + "/door")->currentFrame(), 1);
    EXPECT_FALSE(shown(kJunction + "/InnerLeft_btn"));
    EXPECT_FALSE(shown(kJunction + "/InnerRight_btn"));
    EXPECT_FALSE(canTap(kJunction + "/box/door1"));
}

TEST_F(JunctionTest, ASolvedPuzzleWhosePassageNeverOpenedOpensItOnTheNextVisit) {
    set("LineDone", true);
    tap(kJunction);
    // LineDone is the solved puzzle and Line_Done the opened passage. Entering with just the first
    // set must write the second, or the passage would stay shut for good.
    EXPECT_TRUE(record().Line_Done);
    EXPECT_EQ(find(kJunction + "/door")->currentFrame(), 2);
    EXPECT_FALSE(shown(kJunction + "/box1"));
    EXPECT_TRUE(canTap(kJunction + "/box/door1"));
    EXPECT_TRUE(canTap(kJunction + "/InnerLeft_btn"));
}

TEST_F(JunctionTest, ComingBackFromTheRoomsBeyondLandsInTheJunction) {
    set("Line_Done", true);
    tap(kJunction);
    tap(kJunction + "/InnerRight_btn");
    ASSERT_EQ(label(), "f1");
    tap("Left_btn");
    ASSERT_EQ(label(), "main");
    // Frame 2 is the junction's close-up. Nothing has tapped it since the return, so Left_btn
    // itself must have brought it back open; frame 1 below is the junction closed again.
    EXPECT_EQ(find(kJunction)->currentFrame(), 2);
    EXPECT_TRUE(canTap(kJunction + "/InnerLeft_btn"));
    EXPECT_TRUE(canTap(kJunction + "/box/door1"));
    tap("Down_btn");
    EXPECT_EQ(find(kJunction)->currentFrame(), 1);
}

}  // namespace
