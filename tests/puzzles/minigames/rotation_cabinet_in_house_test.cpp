// The rotation cabinet of the teal room played through the real hit tests: the slide from the bar,
// the rings tapped and the handle circled from where they are drawn onto their marks, one reward
// taken, Home and Continue, and the other reward finishing the hotspot.
#include <cmath>
#include <string>

#include "engine/stage.hpp"
#include "puzzles/minigames/rotation_cabinet_angles.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;
namespace rc = rotation_cabinet;
const std::string kHotspot = "Clip6/mv25";
const std::string kCabinet = kHotspot + "/box1";
constexpr double kRingMs = 550, kWinMs = 3400;

class RotationCabinetInHouseTest : public GameTest {
protected:
    void reach() {
        openHotspot("f5", kHotspot);
    }
    double angle(const std::string& name) { return rc::normalised(find(kCabinet + "/" + name)->rotation()); }
    // Taps a ring one step at a time until it points at its mark, as drawn on the bezel.
    int turnRing(const std::string& ring, int target) {
        int taps = 0;
        while (std::lround(angle(ring)) != target && taps < 20) {
            tap(kCabinet + "/" + ring);
            h->wait(kRingMs);
            ++taps;
        }
        return taps;
    }
    // A finger on the hub circling against the clock, one move per frame, until the handle's
    // diamond stands in its mark.
    void circleHandle() {
        const Point hub = find(kCabinet + "/handle1")->localToGlobal({0, 0});
        h->press(hub);
        for (int k = 1; k <= 60 && std::lround(angle("handle1")) > rc::kHandleHighest; ++k) {
            const double t = (-10.0 - 3 * k) * 3.14159265358979 / 180;
            h->wait(Stage::kFrameMs);
            h->move({hub.x + 60 * std::cos(t), hub.y + 60 * std::sin(t)});
        }
        h->release(hub);
        h->wait(50);
    }
};

TEST_F(RotationCabinetInHouseTest, SolvedFromTheDrawnAnglesAndFinishedAfterAContinuedGame) {
    toMainView();
    std::string error;
    ASSERT_TRUE(h->hooks().give(23, &error)) << error;
    reach();
    tap(kCabinet + "/door1");
    tap("**/md23");
    tap(kCabinet + "/box1");
    h->wait(500);
    ASSERT_EQ(find(kCabinet)->currentLabel(), "a3");
    EXPECT_TRUE(record().slide1_hitted);
    EXPECT_TRUE(shown("Down_btn")) << "the cabinet keeps the main down arrow";

    // The drawn angles are on the rings' steps, so each mark is reached by tapping on.
    EXPECT_GT(turnRing("r1", rc::kRing1Target), 0);
    EXPECT_GT(turnRing("r2", rc::kRing2Target), 0);
    ASSERT_EQ(std::lround(angle("r1")), rc::kRing1Target);
    ASSERT_EQ(std::lround(angle("r2")), rc::kRing2Target);
    EXPECT_FALSE(record().RotateDone) << "the handle not turned yet";
    const double before = angle("handle1");
    circleHandle();
    EXPECT_LT(angle("handle1"), before) << "circling against the clock turns it against the clock";
    ASSERT_TRUE(record().RotateDone);
    h->wait(kWinMs);
    EXPECT_EQ(find(kCabinet)->currentLabel(), "a4");
    EXPECT_FALSE(h->stage().inputLocked());

    tap(kCabinet + "/rod");
    h->wait(kPickupMs);
    EXPECT_EQ(record().rodNum, 1);
    EXPECT_FALSE(M::isTrue(record().FrmArr, 25));
    homeAndContinue("f5");

    reach();
    EXPECT_EQ(find(kCabinet)->currentLabel(), "a4") << "solved, it opens straight away";
    EXPECT_FALSE(shown(kCabinet + "/rod"));
    tap(kCabinet + "/screwdriver2");
    h->wait(kPickupMs);
    EXPECT_TRUE(M::isTrue(record().ScrewdriverTakeArr, 2));
    EXPECT_TRUE(M::isTrue(record().FrmArr, 25));
    tap("Down_btn");
    EXPECT_TRUE(shown(kHotspot + "/box")) << "the view shows the cabinet open";
    EXPECT_FALSE(canTap(kHotspot));
}

TEST_F(RotationCabinetInHouseTest, LeavingMidDragLeavesNoStageHandlerAndTheDoorShutAgain) {
    toMainView();
    set("slide1_hitted", true);
    reach();
    tap(kCabinet + "/door1");
    ASSERT_EQ(find(kCabinet)->currentLabel(), "a3");
    const Point hub = find(kCabinet + "/handle1")->localToGlobal({0, 0});
    h->press(hub);
    h->move({hub.x + 60, hub.y - 10});
    ASSERT_TRUE(h->stage().hasStageMove("rotation_cabinet.moveFun"));
    tap("Down_btn");
    EXPECT_FALSE(h->stage().hasStageMove("rotation_cabinet.moveFun"));
    EXPECT_FALSE(h->stage().hasStageRelease("rotation_cabinet.upFun"));
    h->release(hub);
    reach();
    EXPECT_EQ(find(kCabinet)->currentFrame(), 1) << "the door is shut again until solved";
}

}  // namespace
