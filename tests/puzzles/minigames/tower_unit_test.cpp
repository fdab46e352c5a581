// The tower unit of the junction, in the house: its doors, the remote in the slot, the switch, the
// signal that runs only while the slot or the switch is shown, and what a saved game brings back.
#include <functional>
#include <ostream>
#include <string>

#include "engine/stage.hpp"
#include "puzzles/minigames/tower_unit.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

const std::string kTower = "Clip1/mv5/box";

class TowerUnitTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        toMainView();
        // The dot-line puzzle solved and the passage open.
        set("LineDone", true);
        set("Line_Done", true);
        openJunction();
    }
    // Continue may bring the close-up back open already.
    void openJunction() {
        if (find("Clip1/mv5")->currentFrame() != 2) tap("Clip1/mv5");
        ASSERT_EQ(find("Clip1/mv5")->currentFrame(), 2);
    }
    Clip* tower() { return find(kTower); }
    // The doors open in this order. The unit then shows a3, or a4 when the record says the remote
    // is already in place.
    void toSlot() {
        tap(kTower + "/door1");
        tap(kTower + "/door2");
    }
    bool signalRuns() { return h->stage().hasEnterFrame(TowerUnit::kSignalKey); }
    // The item is given, selected in the bar as md1 and then used on the slot. The number in md1
    // is the item's own, so it has to agree with kRemote.
    void useRemote() {
        ASSERT_TRUE(h->hooks().give(TowerUnit::kRemote, nullptr));
        h->wait(100);
        tap("**/md1");
        tap(kTower + "/box1");
        h->wait(400);
    }
    bool remoteUsed() { return MyVar::isTrue(record().RemoteHitArr, TowerUnit::kRemote); }
    bool switched() { return MyVar::isTrue(record().OpenArr, 1); }
};

TEST_F(TowerUnitTest, TheSlotIgnoresAnyItemButTheRemote) {
    toSlot();
    ASSERT_EQ(tower()->currentLabel(), "a3");
    tap(kTower + "/box1");  // nothing selected
    ASSERT_TRUE(h->hooks().give(9, nullptr));
    h->wait(100);
    tap("**/md9");
    tap(kTower + "/box1");
    EXPECT_FALSE(remoteUsed());
    EXPECT_EQ(tower()->currentLabel(), "a3");
    EXPECT_EQ(find("**/md9")->currentFrame(), 2) << "the selection stays";
}

TEST_F(TowerUnitTest, TheRemoteAndThenTheSwitchOpenTheWayUp) {
    toSlot();
    EXPECT_TRUE(signalRuns());
    const double start = tower()->child("red4")->x();
    h->wait(1000);
    EXPECT_GT(tower()->child("red4")->x(), start) << "the stripe creeps to the right";
    useRemote();
    EXPECT_TRUE(remoteUsed());
    EXPECT_EQ(tower()->currentLabel(), "a4");
    EXPECT_TRUE(signalRuns());
    tap(kTower + "/open1door");
    EXPECT_TRUE(switched());
    // The signal stops on the tap itself, while input stays locked on the way to a5.
    EXPECT_FALSE(signalRuns());
    EXPECT_TRUE(h->stage().inputLocked());
    h->wait(1500);
    EXPECT_EQ(tower()->currentLabel(), "a5");
    EXPECT_FALSE(h->stage().inputLocked());
    EXPECT_EQ(tower()->child("green1")->alpha(), 1);
    EXPECT_EQ(tower()->child("red1")->alpha(), 0);
    EXPECT_TRUE(shown("Down_btn"));
}

// Every way out of the slot or the switch ends the signal.
struct Leaving {
    const char* name;
    bool remoteFirst;
    std::function<void(TowerUnitTest&)> leave;
};
// GoogleTest finds this by its name and prints the route; without it a failure would show the raw
// bytes of the struct.
void PrintTo(const Leaving& l, std::ostream* os) { *os << l.name; }

// WithParamInterface adds the parameter to a fixture that already derives from the test base. The
// methods are public because the lambdas in the table stand outside the class.
class TowerLeavingTest : public TowerUnitTest, public ::testing::WithParamInterface<Leaving> {
public:
    void back() { tap(kTower + "/Down_btn2"); }
    void leaveView() { enterView("f1"); }
    void home() {
        tap("menubtn");
        tap("menubg/hm_btn");
    }
};

TEST_P(TowerLeavingTest, StopsTheSignal) {
    toSlot();
    if (GetParam().remoteFirst) useRemote();
    // Without this the test would pass when the signal had never started.
    ASSERT_TRUE(signalRuns());
    GetParam().leave(*this);
    EXPECT_FALSE(signalRuns());
    // Frames go by here, so a handler that puts itself back would be caught.
    h->wait(200);
    EXPECT_FALSE(signalRuns());
}

// The leave functions take the base fixture, since Leaving is declared before TowerLeavingTest.
// The casts hold because the one caller passes *this from a TowerLeavingTest. GoogleTest takes no
// spaces in test names, so the route names are written as one word.
INSTANTIATE_TEST_SUITE_P(
    Routes, TowerLeavingTest,
    ::testing::Values(Leaving{"BackFromSlot", false, [](TowerUnitTest& t) { static_cast<TowerLeavingTest&>(t).back(); }},
                      Leaving{"BackFromSwitch", true, [](TowerUnitTest& t) { static_cast<TowerLeavingTest&>(t).back(); }},
                      Leaving{"ViewLeft", false, [](TowerUnitTest& t) { static_cast<TowerLeavingTest&>(t).leaveView(); }},
                      Leaving{"Home", true, [](TowerUnitTest& t) { static_cast<TowerLeavingTest&>(t).home(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TowerUnitTest, ContinuingWithTheRemoteInPlaceAsksForTheDoorsAgain) {
    toSlot();
    useRemote();
    homeAndContinue("main");
    EXPECT_TRUE(record().LineDone);
    EXPECT_TRUE(record().Line_Done);
    EXPECT_TRUE(remoteUsed());
    EXPECT_FALSE(switched());
    // The record keeps the remote but not the doors: the unit is back on frame 1, and opening them
    // leads to a4 past a3.
    openJunction();
    EXPECT_EQ(tower()->currentFrame(), 1) << "the doors have to be opened again";
    toSlot();
    EXPECT_EQ(tower()->currentLabel(), "a4") << "the remote is in place";
    EXPECT_TRUE(signalRuns());
}

TEST_F(TowerUnitTest, OnceSwitchedTheJunctionShowsTheOpenTowerAndNoUnit) {
    toSlot();
    useRemote();
    tap(kTower + "/open1door");
    h->wait(1500);
    homeAndContinue("main");
    EXPECT_TRUE(switched());
    openJunction();
    // The box clip holds the unit and is hidden now. The door1 checked next belongs to the
    // junction itself, not to the unit's doors under box.
    EXPECT_FALSE(shown(kTower));
    EXPECT_EQ(find("Clip1/mv5/door1")->currentFrame(), 2);
    EXPECT_TRUE(canTap("Clip1/mv5/InnerRight_btn"));
}

}  // namespace
