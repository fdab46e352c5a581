// The slider box on a bare stage: its sockets take the star icons one per tap, its sliders step one
// unit per pointer move with the sliders coupled to them, and it is solved only when a finger lifts
// with every mark on its target.
#include <array>
#include <string>
#include <vector>

#include "minigame_fixture.hpp"
#include "puzzles/minigames/slider_box_clip.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;
constexpr int kStar = 40;
// A star fades in for 400 ms; after the fourth the sliders follow 100 ms later. The box closes 200
// ms after the solving lift.
constexpr double kFadeMs = 400, kToSlidersMs = 100, kToOpenMs = 200;
constexpr int kLeftStop = 100, kRightStop = 200;
// The rows are 100 units apart and the knobs 48 high, so a press on one slider cannot land on
// another.
constexpr std::array<double, 4> kRowY = {100, 200, 300, 400};
using Xs = std::array<int, 4>;
constexpr Xs kMiddle = {150, 150, 150, 150};

Placement named(Placement p, const std::string& name) {
    p.name = name;
    return p;
}

// Builds a box of four frames, with the sockets on 2, the sliders on 3 and the note on 4, from
// start and target positions that a test may choose. Tests place stars or drag sliders, then
// compare whole rows of positions, since one step can move several sliders.
class SliderBoxTest : public MinigameTest {
protected:
    FakePuzzleHost& shared = minigameHost.puzzles;  // what the box asked of the main object

    void SetUp() override {
        MinigameTest::SetUp();
        library.addPicture({"knob", -24, -24, 48, 48});
        library.addPicture({"mark", -2, -20, 4, 40});
        // Slider and target carry the same mark at the same offset, so the marks coincide when
        // both clips have the same x.
        library.addSymbol(symbolDef("Knob", 1, {picture("knob", 1, 1), named(picture("mark", 1, 1), "dd")}));
        library.addSymbol(symbolDef("Target", 1, {named(picture("mark", 1, 1), "dd")}));
        library.addSymbol(symbolDef("Sockets", 1,
                                    {place("Part", "Icon1", 1, 1), place("Part", "Icon2", 1, 1),
                                     place("Part", "Icon3", 1, 1), place("Part", "Icon4", 1, 1)}));
        // Targets at 300 lie far beyond the right stop at 200, so no drag on this default box can
        // solve it by accident.
        drawBox(kMiddle, {300, 300, 300, 300});
    }

    // The box as drawn: sliders at `starts`, targets at `targets`, every track between the same stops.
    void drawBox(const Xs& starts, const Xs& targets) {
        std::vector<Placement> layers = {place("Sockets", "box1", 2, 2)};
        for (int k = 1; k <= 4; ++k) {
            const std::string n = std::to_string(k);
            const double y = kRowY[k - 1];
            layers.push_back(place("Part", "l" + n, 3, 3, kLeftStop, y));
            layers.push_back(place("Part", "r" + n, 3, 3, kRightStop, y));
            layers.push_back(place("Target", "hit" + n, 3, 3, targets[k - 1], y));
            layers.push_back(place("Knob", "a" + n, 3, 3, starts[k - 1], y));
        }
        layers.push_back(place("Part", "paper1", 4, 4));
        layers.push_back(place("Part", "Down_btn1", 2, 3));
        library.addSymbol(symbolDef("Symbol69copy_497", 4, layers, {{"a3", 3}, {"a4", 4}}));
    }

    Clip* open() {
        Clip* box = show("Symbol69copy_497");
        // Frame 1 is the small closed box. Going to frame 2 opens it, and from there the box moves
        // on to a3 by itself when four icons are already placed.
        box->gotoAndStop(2);
        return box;
    }
    Clip* openSliders() {
        record.IconHitCount = 4;
        return open();
    }
    Xs positions() {
        Xs x{};
        // Sliders start on whole numbers and move by whole units, so the cast loses nothing.
        for (int k = 1; k <= 4; ++k) x[k - 1] = static_cast<int>(part("a" + std::to_string(k))->x());
        return x;
    }
    // A finger on slider k, then pointer moves to each x in turn.
    void pressOn(int k) {
        Clip* s = part("a" + std::to_string(k));
        // Takes the slider's present place, so the press still lands after earlier steps have
        // moved it.
        stage.pointerDown(s->localToGlobal({0, 0}));
    }
    void moveTo(const std::vector<double>& xs) {
        // The height stays at 240 whichever row was pressed; only the change of x decides a step.
        for (double x : xs) stage.pointerMove({x, 240});
    }
    // Ends the drag away from every slider. The lift's x of 700 is not remembered: after a drag
    // that ended at 200, a move to 400 still steps right.
    void lift() { stage.pointerUp({700, 470}); }
    bool dragHandlers() const {
        return stage.hasStageMove(SliderBoxClip::kMoveKey) || stage.hasStageRelease(SliderBoxClip::kReleaseKey);
    }
    // Leaves the fade running, so the caller can check the input lock and must advance before
    // going on.
    void placeStar() {
        select(kStar);
        tap("box1");
    }
};

TEST_F(SliderBoxTest, IconsPlacedOverSeveralVisitsFillTheSocketsInOrderAndTheFourthOpensTheSliders) {
    record.IconCount = 4;
    for (int visit = 1; visit <= 4; ++visit) {
        open();
        // The icons of earlier visits must be drawn from the record alone, for each visit is a new
        // close-up: on the third, sockets 1 and 2 are full and 3 and 4 empty.
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(part("box1/Icon" + std::to_string(k))->alpha(), k < visit ? 1 : 0);
        placeStar();
        EXPECT_TRUE(stage.inputLocked()) << "the fade runs with input off";
        EXPECT_FALSE(selected(kStar));
        stage.advance(kFadeMs);
        EXPECT_EQ(part("box1/Icon" + std::to_string(visit))->alpha(), 1);
        EXPECT_EQ(record.IconHitCount, visit);
        EXPECT_TRUE(M::isTrue(record.IconHitArr, visit));
        if (visit < 4) {
            EXPECT_FALSE(stage.inputLocked());
            hide();
        }
    }
    // The fade is over, but the lock must last through the 100 ms before the frame changes.
    EXPECT_TRUE(stage.inputLocked()) << "on the way to the sliders";
    stage.advance(kToSlidersMs);
    EXPECT_EQ(lock()->currentLabel(), "a3");
    EXPECT_FALSE(stage.inputLocked());

    open();
    EXPECT_EQ(lock()->currentLabel(), "a3") << "placed icons are kept";
}

TEST_F(SliderBoxTest, TheLastIconLeavesTheBarWhileOneOfSeveralOnlyRefreshesItsCount) {
    struct Case {
        int held;
        int refreshes, removals;
    };
    // From 3 held, two are left and the bar only redraws the count. From 1 held, none is left and
    // the icon itself has to go.
    for (const Case& c : std::vector<Case>{{3, 1, 0}, {1, 0, 1}}) {
        SCOPED_TRACE(c.held);
        record.IconCount = c.held;
        bar.iconsTakenAway = bar.countRefreshes = 0;
        open();
        placeStar();
        EXPECT_EQ(record.IconCount, c.held - 1);
        EXPECT_EQ(bar.countRefreshes, c.refreshes);
        EXPECT_EQ(bar.iconsTakenAway, c.removals);
        stage.advance(kFadeMs);
        hide();
    }
}

TEST_F(SliderBoxTest, ATapWithoutTheStarSelectedOrWithNoneLeftPlacesNothing) {
    // The two conditions fail one at a time: with 0 held the star is selected, with 2 held it is
    // not.
    for (int held : {0, 2}) {
        record.IconCount = held;
        open();
        if (held == 0)
            select(kStar);  // the icon shown selected, though none is held
        else
            bar.RemFun();
        tap("box1");
        EXPECT_EQ(record.IconHitCount, 0);
        EXPECT_EQ(record.IconCount, held);
        EXPECT_FALSE(stage.inputLocked());
    }
}

TEST_F(SliderBoxTest, EachStepMovesTheDraggedSliderOneUnitAndNudgesTheSlidersCoupledToIt) {
    struct Case {
        int slider;
        int to;    // the second move's x, after a first move to 300
        Xs moved;  // by that second move
    };
    // Couplings are not mirror images: slider 4 pushes slider 1 by +1 in both directions, but
    // moves slider 3 only when it goes right itself. Read each row as the change of sliders 1 to
    // 4.
    const std::vector<Case> table = {
        {1, 299, {-1, -1, 0, +1}}, {1, 301, {+1, 0, -1, +1}},  //
        {2, 299, {+1, -1, +1, 0}}, {2, 301, {+1, +1, -1, 0}},  //
        {3, 299, {+1, 0, -1, -1}}, {3, 301, {-1, 0, +1, 0}},   //
        {4, 299, {+1, 0, 0, -1}},  {4, 301, {+1, 0, +1, +1}},  //
    };
    for (const Case& c : table) {
        SCOPED_TRACE("a" + std::to_string(c.slider) + (c.to < 300 ? " left" : " right"));
        openSliders();
        pressOn(c.slider);
        // Gives the second move a known x to be compared with. Its own step is left out by reading
        // the positions after it; 299 then means left and 301 right.
        moveTo({300});
        Xs before = positions();
        moveTo({static_cast<double>(c.to)});
        Xs after = positions();
        for (int k = 0; k < 4; ++k) EXPECT_EQ(after[k] - before[k], c.moved[k]) << "a" << k + 1;
        lift();
    }
}

TEST_F(SliderBoxTest, TheDraggedSliderPassesItsStopByOneWhileNudgedOnesStayInside) {
    // Slider 4 starts one short of its stop and goes 199, 200, 201. The remaining three moves find
    // it past the stop and do nothing, not even the nudge to slider 1, which ends at 152.
    drawBox({150, 150, kRightStop, kRightStop - 1}, {300, 300, 300, 300});
    openSliders();
    pressOn(4);
    moveTo({300, 301, 302, 303, 304});
    EXPECT_EQ(positions(), (Xs{152, 150, kRightStop, kRightStop + 1}))
        << "a4 moved twice, past its stop by one; a3 at its stop stayed; a1 followed a4 only";
}

TEST_F(SliderBoxTest, ASwipeThatTurnsStepsTheOtherWayFromTheNextMove) {
    openSliders();
    pressOn(2);
    // The first move counts as right from 0, so three steps go right and three left. Jumps of 20
    // units still move the slider by one.
    moveTo({300, 320, 340, 330, 310, 305});
    EXPECT_EQ(positions()[1], 150 + 3 - 3);
    moveTo({306});
    EXPECT_EQ(positions()[1], 151);
}

TEST_F(SliderBoxTest, TheFirstMoveOfADragIsComparedWithWhereTheLastDragEnded) {
    struct Case {
        const char* name;
        std::vector<double> earlier;  // the moves of a drag before, if any
        int step;                     // of slider 3 by the next drag's first move, to x 400
    };
    // The remembered x belongs to the box, not to one slider: slider 1 is dragged first and slider
    // 3 is the one judged. After 600 a move to 400 is a step left, after 200 a step right.
    const std::vector<Case> table = {
        {"first drag: from 0", {}, +1},
        {"after a drag that ended further right", {600}, -1},
        {"after a drag that ended further left", {200}, +1},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        openSliders();
        if (!c.earlier.empty()) {
            pressOn(1);
            moveTo(c.earlier);
            lift();
        }
        // Read after the earlier drag, because a right step of slider 1 already nudges slider 3 by
        // -1.
        int before = positions()[2];
        pressOn(3);
        moveTo({400});
        EXPECT_EQ(positions()[2] - before, c.step);
        lift();
    }
}

// Slider 1 rests on its left stop, so slider 3's right steps leave it there.
class SliderBoxWinTest : public SliderBoxTest {
protected:
    void SetUp() override {
        SliderBoxTest::SetUp();
        // Sliders 1, 2 and 4 start on their targets and only slider 3 is off, at 150 for 160. Its
        // right steps would push slider 1 left, but the stop holds that one in place.
        drawBox({kLeftStop, 150, 150, 150}, {kLeftStop, 150, 160, 150});
        openSliders();
        pressOn(3);
    }
};

TEST_F(SliderBoxWinTest, PassingThroughTheSolvedArrangementDuringADragDoesNotCount) {
    std::vector<double> moves;
    // Twenty steps take slider 3 from 150 to 170. It stands exactly on 160 after the tenth, with
    // the finger still down.
    for (int i = 1; i <= 20; ++i) moves.push_back(300 + i);
    moveTo(moves);
    lift();
    EXPECT_EQ(positions(), (Xs{kLeftStop, 150, 170, 150}));
    EXPECT_FALSE(record.DragDone);
    EXPECT_EQ(lock()->currentLabel(), "a3");
}

TEST_F(SliderBoxWinTest, LiftingWithEveryMarkOnItsTargetOpensTheBox) {
    std::vector<double> moves;
    // Nine steps leave slider 3 at 159, one short of its target at 160, and lifting there wins:
    // the marks need not coincide to the unit.
    for (int i = 1; i <= 9; ++i) moves.push_back(300 + i);
    moveTo(moves);
    EXPECT_FALSE(record.DragDone) << "not before the finger lifts";
    lift();
    EXPECT_TRUE(record.DragDone);
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_FALSE(dragHandlers());
    // Not only the stage handlers go: a solved slider must not start another drag while the box
    // waits to close.
    EXPECT_FALSE(part("a1")->hasHandlers(PointerKind::Press));
    stage.advance(kToOpenMs);
    EXPECT_EQ(container->closes, 1) << "the container takes the box back, to stand open";
    // The test's container only counts the closing, so the return to frame 1 is played here. There
    // the solved box moves on to a4 by itself.
    lock()->gotoAndStop(1);
    EXPECT_EQ(lock()->currentLabel(), "a4");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(arrows.downArrowShown);

    EXPECT_TRUE(tap("paper1"));
    EXPECT_EQ(bar.taken, std::vector<int>{13});
    EXPECT_TRUE(M::isTrue(record.PaperTakeArr, 1));
    EXPECT_TRUE(M::isTrue(record.BoxOpenArr, 3));
    EXPECT_FALSE(M::isTrue(record.FrmArr, 21)) << "box 4 is not finished yet";
}

TEST_F(SliderBoxTest, NoStageHandlerOutlivesTheDrag) {
    enum class End { Lift, BackButton, CloseUp };
    // The three ways a drag can end: the finger lifts, the back button is tapped with the finger
    // still down, or the whole close-up goes away.
    for (End end : {End::Lift, End::BackButton, End::CloseUp}) {
        SCOPED_TRACE(static_cast<int>(end));
        openSliders();
        pressOn(2);
        moveTo({300, 290});
        ASSERT_TRUE(dragHandlers());
        if (end == End::Lift) lift();
        if (end == End::BackButton) {
            EXPECT_TRUE(tap("Down_btn1")) << "mid-drag";
        }
        if (end == End::CloseUp) hide();
        EXPECT_FALSE(dragHandlers());
        stage.advance(1);
        EXPECT_FALSE(stage.inputLocked());
    }
    openSliders();
    pressOn(2);
    // Both moves are steps right whether the first is compared with 0 or with the 290 of the drags
    // above, hence 150 + 2.
    moveTo({300, 301});
    EXPECT_EQ(positions()[1], 152) << "a new drag works after all";
    lift();
}

TEST_F(SliderBoxTest, DownBtn1LeavesThroughTheContainerAndTheMainDownArrowReturnsOnTheSmallBox) {
    openSliders();
    EXPECT_FALSE(arrows.downArrowShown);
    EXPECT_TRUE(tap("Down_btn1"));
    EXPECT_EQ(container->closes, 1);
    // Again the test stands in for the container. An unsolved box stays small on frame 1, and
    // arriving there is what brings the main arrow back.
    lock()->gotoAndStop(1);
    EXPECT_TRUE(arrows.downArrowShown);
}

}  // namespace
