// The rotation cabinet on a bare stage: its door and slide slot, rings that step one way per tap,
// a handle turned two degrees per pointer move, the win test with its windows, the win's glow and
// the two rewards.
#include <cmath>
#include <string>
#include <vector>

#include "minigame_fixture.hpp"
#include "puzzles/minigames/rotation_cabinet_angles.hpp"
#include "puzzles/minigames/rotation_cabinet_clip.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;
// The bar item that fits the slot; the slot test selects 22 first to show that another item is
// refused.
constexpr int kSlide = 23;
// Tests advance by exactly these waits, so a change of the cabinet's timing must be followed here.
// The glow and the opening run one after the other: the last state comes 3000 + 300 = 3300 ms
// after the win.
constexpr double kFadeMs = 400, kRingMs = 500, kGlowMs = 3000, kToOpenMs = 300;
constexpr Point kHub{400, 226};

// Draws the cabinet as four frames: the door on 1, the slot on 2, the rings and handle on 3, the
// two rewards on 4. Helpers bring a new close-up to the rings, set angles directly or play taps
// and drags; the tests then read the clips, the record and the input lock. The record outlives a
// close-up, so a test that needs the rings again after a win must first clear RotateDone, or the
// cabinet opens on a4 with no door to tap.
class RotationCabinetTest : public MinigameTest {
protected:
    FakePuzzleHost& shared = minigameHost.puzzles;

    void SetUp() override {
        MinigameTest::SetUp();
        library.addPicture({"knob", -24, -24, 48, 48});
        // The handle needs a real picture to be hit. The knob is 48 units square about its origin,
        // so over the hub it covers x 376 to 424 and y 202 to 250, which takes in the off-centre
        // press at 410, 230 too.
        library.addSymbol(symbolDef("Handle", 1, {picture("knob", 1, 1)}));
        // The handle stands over the hub, where a finger presses it.
        library.addSymbol(symbolDef("Symbol91_549", 4,
                                    {place("Part", "door1", 1, 1), place("Part", "r1", 2, 3), place("Part", "r2", 2, 3),
                                     place("Handle", "handle1", 2, 3, kHub.x, kHub.y), place("Part", "box1", 2, 2),
                                     place("Part", "ball", 3, 3), place("Part", "screwdriver2", 4, 4),
                                     place("Part", "rod", 4, 4)},
                                    {{"a2", 2}, {"a3", 3}, {"a4", 4}}));
    }

    // A new visit: a close-up left with input off gives it back just after.
    Clip* open() {
        hide();
        stage.advance(1);
        return show("Symbol91_549");
    }
    // The rings and the handle, reached as a player would on a first visit.
    Clip* openRings() {
        // With the slide recorded as placed, the door opens straight onto a3, which skips the slot
        // and its fade.
        record.slide1_hitted = true;
        open();
        tap("door1");
        return lock();
    }
    // Reads the angle in the display range, so a ring turned from 170 by 20 compares as -170, not
    // 190.
    double angle(const std::string& name) { return rotation_cabinet::normalised(part(name)->rotation()); }
    // Writes the rotations without a tap or a drag, so no win is judged here; the next ring turn
    // or release judges the new angles.
    void setAngles(double handle, double r1, double r2) {
        part("handle1")->setRotation(handle);
        part("r1")->setRotation(r1);
        part("r2")->setRotation(r2);
    }
    void tapRing(const std::string& ring) {
        EXPECT_TRUE(tap(ring));
        EXPECT_TRUE(stage.inputLocked()) << "the ring turns with input off";
        stage.advance(kRingMs);
    }
    void pressHandle(Point at = kHub) { stage.pointerDown(at); }
    void moveTo(const std::vector<Point>& points) {
        for (Point p : points) stage.pointerMove(p);
    }
    // Lifts far from the handle, so the stage has to catch the release. The lift adds no turn and
    // its point is not remembered: it lies about 39 degrees round from the hub, yet a move to 40
    // after a drag that ended at 50 still counts as falling.
    void lift() { stage.pointerUp({700, 470}); }
    // True while either handler is left, so a false result proves that both are gone.
    bool dragHandlers() const {
        return stage.hasStageMove(RotationCabinetClip::kMoveKey) || stage.hasStageRelease(RotationCabinetClip::kReleaseKey);
    }
    // A point at `degrees` (clockwise on screen from the x axis) and 60 units from `centre`.
    static Point around(Point centre, double degrees) {
        const double t = degrees * 3.14159265358979 / 180;
        return {centre.x + 60 * std::cos(t), centre.y + 60 * std::sin(t)};
    }
};

TEST_F(RotationCabinetTest, TheDoorIsShutAtEveryVisitUntilSolvedAndOpensOntoTheFirstStateNotPassed) {
    struct Case {
        const char* name;
        bool slidePlaced, solved;
        std::string shown, afterDoor;
    };
    const std::vector<Case> table = {
        {"fresh", false, false, "", "a2"},
        {"slide placed", true, false, "", "a3"},
        {"solved", true, true, "a4", "a4"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        record.slide1_hitted = c.slidePlaced;
        record.RotateDone = c.solved;
        // The second visit uses the same record: an opened door is not kept, so the unsolved cases
        // must find it shut again.
        for (int visit = 1; visit <= 2; ++visit) {
            open();
            EXPECT_EQ(lock()->currentLabel(), c.shown);
            if (!c.solved) {
                // Something has to be selected beforehand, or the deselecting could not be seen.
                select(5);
                EXPECT_TRUE(tap("door1"));
                EXPECT_FALSE(selected(5)) << "opening the door deselects";
            }
            EXPECT_EQ(lock()->currentLabel(), c.afterDoor);
        }
    }
}

TEST_F(RotationCabinetTest, OnlyTheSelectedSlideGoesIntoTheSlotAndTheHandleFadesIn) {
    open();
    tap("door1");
    EXPECT_EQ(part("handle1")->alpha(), 0);
    // Neither an empty selection nor item 22 may fill the slot or start the fade, whose input lock
    // would give it away.
    bar.RemFun();
    tap("box1");
    select(22);
    tap("box1");
    EXPECT_FALSE(record.slide1_hitted);
    EXPECT_FALSE(stage.inputLocked());

    select(kSlide);
    bar.lastTapped = kSlide;  // the bar the cabinet uses up from
    EXPECT_TRUE(tap("box1"));
    // The slide is recorded and used up at the tap itself; the handle's fade and the change to a3
    // follow with input off.
    EXPECT_TRUE(record.slide1_hitted);
    EXPECT_EQ(bar.used, std::vector<int>{kSlide});
    EXPECT_FALSE(selected(kSlide));
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_FALSE(armed("box1"));
    stage.advance(kFadeMs);
    EXPECT_EQ(part("handle1")->alpha(), 1);
    EXPECT_EQ(lock()->currentLabel(), "a3");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(armed("r1"));
    EXPECT_TRUE(part("handle1")->hasHandlers(PointerKind::Press));
}

TEST_F(RotationCabinetTest, ATapTurnsARingOneStepReadBackInTheDisplayRange) {
    struct Case {
        const char* ring;
        double from, to;
    };
    // The steps are 20 for r1 and 30 for r2. The last two cases cross the end of the range: 170 +
    // 20 and 160 + 30 both make 190, read back as -170.
    for (const Case& c : std::vector<Case>{{"r1", 0, 20}, {"r2", 0, 30}, {"r1", 170, -170}, {"r2", 160, -170}}) {
        SCOPED_TRACE(std::string(c.ring) + " from " + std::to_string(c.from));
        openRings();
        part(c.ring)->setRotation(c.from);
        tapRing(c.ring);
        EXPECT_EQ(angle(c.ring), c.to);
        EXPECT_FALSE(stage.inputLocked());
    }
}

TEST_F(RotationCabinetTest, ARingOneStepPastItsTargetComesBackOnlyAfterAFullTurn) {
    struct Case {
        const char* ring;
        int target, step, tapsBack;
    };
    // Rings turn one way only, so an overshoot costs the rest of the circle: r1 at 100 needs 340 /
    // 20 = 17 taps to reach 80, r2 at 150 needs 330 / 30 = 11 to reach 120.
    for (const Case& c : std::vector<Case>{{"r1", 80, 20, 17}, {"r2", 120, 30, 11}}) {
        SCOPED_TRACE(c.ring);
        openRings();
        part(c.ring)->setRotation(c.target + c.step);
        int taps = 0;
        // Taps before it compares, and gives up at 40 taps so that a ring that misses its target
        // fails the count instead of looping for ever.
        do {
            tapRing(c.ring);
            ++taps;
        } while (std::lround(angle(c.ring)) != c.target && taps < 40);
        EXPECT_EQ(taps, c.tapsBack);
    }
}

TEST_F(RotationCabinetTest, TheRingsAtTheirTargetsWinOnlyOnceTheHandleHasBeenPressed) {
    openRings();
    // One tap short of the solution: r1 at 60 comes to 80 with the next step, while r2 and the
    // handle already stand right.
    setAngles(-63, 60, 120);
    tapRing("r1");
    EXPECT_EQ(angle("r1"), 80);
    EXPECT_FALSE(record.RotateDone) << "the handle's drawn angle lies in its window, but it was never pressed";

    pressHandle();
    EXPECT_TRUE(dragHandlers());
    lift();
    EXPECT_TRUE(record.RotateDone) << "the first release after a press";
    EXPECT_FALSE(dragHandlers());

    // Now the other order: the press and release come while r1 is still a step short, and the ring
    // tap completes the solution. The flag is cleared because a solved cabinet would open past the
    // rings.
    record.RotateDone = false;
    openRings();
    setAngles(-63, 60, 120);
    pressHandle();
    lift();
    EXPECT_FALSE(record.RotateDone);
    tapRing("r1");
    EXPECT_TRUE(record.RotateDone) << "the next ring tap after a press";
}

TEST_F(RotationCabinetTest, TheHandleWinsAnywhereInItsWindowOnceTheRingsStandRight) {
    struct Case {
        double handle, r1, r2;
        bool wins;
    };
    // The rows bracket the handle's window: -65 and -61 win, -66 and -60 do not. Each ring is then
    // put wrong once with the handle right. The last row stands a full turn off on both rings,
    // -280 for 80 and 480 for 120, and still wins.
    const std::vector<Case> table = {
        {-66, 80, 120, false}, {-65, 80, 120, true}, {-63, 80, 120, true}, {-61.4, 80, 120, true},
        {-61, 80, 120, true},  {-60, 80, 120, false}, {-63, 60, 120, false}, {-63, 80, 90, false},
        {-63, 80 - 360, 120 + 360, true},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(std::to_string(c.handle) + " " + std::to_string(c.r1) + " " + std::to_string(c.r2));
        record.RotateDone = false;
        openRings();
        pressHandle();
        // Set after the press, so the result shows that the angles are read at the release and not
        // when the finger goes down.
        setAngles(c.handle, c.r1, c.r2);
        lift();
        EXPECT_EQ(record.RotateDone, c.wins);
    }
}

TEST_F(RotationCabinetTest, EachMoveTurnsTheHandleTwoDegreesAsTheGestureAngleFallsOrGrows) {
    struct Case {
        const char* name;
        std::vector<double> earlier;  // gesture angles of a drag before, if any
        std::vector<double> moves;    // gesture angles of this drag, around the press point
        double turned;
    };
    // Only the direction of change counts. A first drag starts from 0, so 10, 20, 15 gives +2 + 2
    // - 2 = 2. An unchanged angle still steps: -20 lies below 0, and its two repeats turn the
    // handle on by -2 each, to -6.
    const std::vector<Case> table = {
        {"against the clock on screen", {}, {-10, -20, -30}, -6},
        {"with the clock on screen", {}, {10, 20, 30}, +6},
        {"a straight line keeps its angle", {}, {-20, -20, -20}, -2 + -2 + -2},
        {"turning back", {}, {10, 20, 15}, +2 + 2 - 2},
        {"the first move is compared with where the last drag ended", {50}, {40}, -2},
        {"from 0 on the first drag", {}, {40}, +2},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        openRings();
        auto drag = [&](const std::vector<double>& angles) {
            pressHandle();
            for (double a : angles) moveTo({around(kHub, a)});
            lift();
        };
        if (!c.earlier.empty()) drag(c.earlier);
        // Read after the earlier drag, whose own turn must not enter the difference.
        const double before = angle("handle1");
        drag(c.moves);
        EXPECT_DOUBLE_EQ(angle("handle1") - before, c.turned);
    }
}

TEST_F(RotationCabinetTest, TheGestureCentreIsWhereTheHandleWasPressedWhateverTheDistance) {
    openRings();
    const Point at{410, 230};
    pressHandle(at);
    EXPECT_EQ(part("ball")->x(), at.x);
    EXPECT_EQ(part("ball")->y(), at.y);
    // Seen from the press point the moves lie at about 0.2 and 63 degrees, at distances of some
    // 300 and 2 units. Both angles grow, so each gives +2, 4 in all.
    moveTo({{at.x + 300, at.y + 1}, {at.x + 1, at.y + 2}});
    EXPECT_EQ(angle("handle1"), 4) << "each move is one step, however far it went";
    lift();
}

// Starts with the solution set and the handle held down, so a bare lift wins.
class RotationCabinetWinTest : public RotationCabinetTest {
protected:
    void SetUp() override {
        RotationCabinetTest::SetUp();
        openRings();
        setAngles(-63, 80, 120);
        pressHandle();
    }
};

TEST_F(RotationCabinetWinTest, TheHandleGlowsWithInputOffThenTheCabinetOpensWhileAnUnrelatedTweenRunsOn) {
    Clip* other = bar.icon(1);
    // This tween takes 5 seconds, longer than the 3.3 seconds from win to opening, so it is still
    // running when the cabinet clears up its own.
    TweenSpec slow;
    slow.x = 300;
    stage.tweens().to(*other, 5, std::move(slow), stage.nowMs());

    lift();
    EXPECT_TRUE(record.RotateDone);
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_FALSE(armed("r1"));
    stage.advance(1000);
    ASSERT_TRUE(part("handle1")->glow());
    EXPECT_EQ(part("handle1")->glow()->color, 0x91E600u);
    EXPECT_DOUBLE_EQ(part("handle1")->glow()->alpha, 1);
    stage.advance(kGlowMs - 1000);
    EXPECT_DOUBLE_EQ(part("handle1")->glow()->alpha, 0);
    // The glow has faded but the opening is still 300 ms away; input must stay off across that
    // gap.
    EXPECT_EQ(lock()->currentLabel(), "a3");
    EXPECT_TRUE(stage.inputLocked());
    stage.advance(kToOpenMs);
    EXPECT_EQ(lock()->currentLabel(), "a4");
    EXPECT_FALSE(stage.inputLocked());
    stage.advance(5000);
    EXPECT_EQ(other->x(), 300) << "the cabinet stops its own tweens only";
}

TEST_F(RotationCabinetWinTest, WhicheverRewardIsTakenSecondCompletesTheHotspot) {
    lift();
    stage.advance(kGlowMs + kToOpenMs);
    for (const std::vector<std::string>& order :
         {std::vector<std::string>{"screwdriver2", "rod"}, std::vector<std::string>{"rod", "screwdriver2"}}) {
        SCOPED_TRACE(order.front());
        // Only the rewards are reset. RotateDone stays set from the lift above, so each order
        // opens directly on a4.
        record.rodNum = 0;
        record.ScrewdriverTakeArr[2] = false;
        record.FrmArr[25] = false;
        bar.taken.clear();
        open();
        ASSERT_EQ(lock()->currentLabel(), "a4");
        EXPECT_TRUE(tap(order[0]));
        EXPECT_FALSE(M::isTrue(record.FrmArr, 25)) << "one reward left";
        EXPECT_FALSE(part(order[0])->visible());
        // A new close-up builds its state from the record, so the taken reward must be hidden
        // there as well.
        open();
        EXPECT_FALSE(part(order[0])->visible()) << "taken stays taken";
        EXPECT_TRUE(tap(order[1]));
        EXPECT_TRUE(M::isTrue(record.FrmArr, 25));
        // The rod goes to the bar as item 25 and the screwdriver as 24, in the order tapped; the
        // 25 in FrmArr is the index of the hotspot's flag instead.
        EXPECT_EQ(bar.taken, (order[0] == "rod" ? std::vector<int>{25, 24} : std::vector<int>{24, 25}));
    }
}

TEST_F(RotationCabinetTest, NothingOfTheCabinetOutlivesItsCloseUp) {
    enum class Cut { MidDrag, MidRingTurn, MidGlow };
    for (Cut cut : {Cut::MidDrag, Cut::MidRingTurn, Cut::MidGlow}) {
        SCOPED_TRACE(static_cast<int>(cut));
        record.RotateDone = false;
        openRings();
        if (cut == Cut::MidDrag) {
            pressHandle();
            moveTo({around(kHub, 10)});
            ASSERT_TRUE(dragHandlers());
        }
        if (cut == Cut::MidRingTurn) {
            ASSERT_TRUE(tap("r1"));
        }
        if (cut == Cut::MidGlow) {
            setAngles(-63, 80, 120);
            pressHandle();
            lift();
            ASSERT_TRUE(record.RotateDone);
        }
        hide();
        EXPECT_FALSE(dragHandlers());
        // Runs past the whole glow and opening, so a delayed step left behind by the closed
        // cabinet would have fired by now.
        stage.advance(kGlowMs + kToOpenMs);
        EXPECT_FALSE(stage.inputLocked());
    }
    // The glow case has just set this, and a solved cabinet has no handle to drag.
    record.RotateDone = false;
    openRings();
    pressHandle();
    moveTo({around(kHub, 10)});
    EXPECT_EQ(angle("handle1"), 2) << "a new drag works after all";
    lift();
}

}  // namespace
