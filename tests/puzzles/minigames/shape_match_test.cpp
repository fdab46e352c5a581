// The shape-match panel on a bare stage: each side's list of shapes, a pair found by stepping the
// displays, a step that finds nothing, the ten pairs that give the clue and the diamond, and input
// given back whenever the panel closes mid-way.
#include <string>
#include <vector>

#include "minigame_fixture.hpp"
#include "puzzles/minigames/shape_match_clip.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;
using SM = ShapeMatchClip;
namespace sm = shape_match;
// The length of one press: the display fades out, then in. The panel keeps both in seconds while
// the stage advances in milliseconds.
constexpr double kStepMs = (SM::kFadeOutSeconds + SM::kFadeInSeconds) * 1000;

// Checks the list rules without a stage. The count is a position in the shapes still left,
// starting from 1, and not a shape's number; the two differ as soon as a shape has been taken out.
TEST(ShapeMatchRules, StepsWrapAndTakingOutMovesOnPastTheShapeThatTookItsPlace) {
    sm::Side s = sm::startSide();
    for (int n = 0; n < 9; ++n) sm::step(s);
    EXPECT_EQ(sm::shown(s), 10);
    sm::step(s);
    EXPECT_EQ(sm::shown(s), 1) << "past the last back to the first";

    struct Case {
        int count, shape, shownAfter;
    };
    // With 3 taken out from position 3, that place holds 4, and moving on one shows 5. With 9
    // taken out from position 9, the place holds 10, the last of nine, so moving on wraps to 1.
    for (const Case& c : std::vector<Case>{{3, 3, 5}, {8, 8, 10}, {9, 9, 1}, {10, 10, 1}}) {
        SCOPED_TRACE(c.shape);
        sm::Side side = sm::startSide();
        side.count = c.count;
        sm::takeOut(side, c.shape);
        EXPECT_EQ(side.shapes.size(), 9u);
        EXPECT_EQ(sm::shown(side), c.shownAfter);
    }
    sm::Side one{{4}, 1};
    sm::step(one);
    EXPECT_EQ(sm::shown(one), 4) << "one shape left shows it again";
    // Halves of a pair add up to 11, as 3 + 8 and 10 + 1 do. 0 and 11 also add up but are no
    // shapes, so they must be refused.
    EXPECT_TRUE(sm::isPair(3, 8) && sm::isPair(10, 1));
    EXPECT_FALSE(sm::isPair(3, 7) || sm::isPair(0, 11));
}

// Builds the panel in three frames: the cover, the two displays with their buttons and beam, and
// the diamond. The helpers wait each step out and follow the chain of checks that a found pair
// sets off.
class ShapeMatchTest : public MinigameTest {
protected:
    FakePuzzleHost& shared = minigameHost.puzzles;

    void SetUp() override {
        MinigameTest::SetUp();
        library.addSymbol(symbolDef("Shapes", 10, {}));
        library.addSymbol(symbolDef("Button", 1, {place("Part", "cc", 1, 1)}));
        defineLock("Symbol45copy_556", 3, {{"a2", 2}, {"a3", 3}},
                   {{"door1", 1, 1}, {"r1", 2, 2, "Shapes"}, {"r2", 2, 2, "Shapes"}, {"Laser", 2, 2},
                    {"c1", 2, 2, "Button"}, {"c2", 2, 2, "Button"}, {"diamond2", 3, 3}});
    }
    // The displays behind the opened cover.
    void open() {
        show("Symbol45copy_556");
        tap("door1");
    }
    // Left display first. The Shapes symbol has ten frames, so the current frame is the number of
    // the shape shown.
    std::vector<int> shown() { return {part("r1")->currentFrame(), part("r2")->currentFrame()}; }
    // The beam stands only on the second frame, so it is looked up before its visibility is read;
    // after the win the panel has none.
    bool beam() { return part("Laser") && part("Laser")->visible(); }
    // One press and its step; true when it found a pair, which is then waited out with every pair
    // the check finds after it.
    bool press(const std::string& button) {
        // False means either that the button took no tap or that the step found nothing; tests
        // that must tell the two apart tap directly.
        if (!tap(button)) return false;
        stage.advance(kStepMs);
        bool found = false;
        // Taking a pair out moves both displays on, which can show another pair at once. The next
        // check then lights the beam again without a press, so one press may find several pairs.
        while (beam()) {
            found = true;
            stage.advance(SM::kNextCheckMs);
        }
        return found;
    }
    void pressTimes(const std::string& button, int times) {
        for (int t = 0; t < times; ++t) press(button);
    }
    // The right display stepped until it shows the other half of the left one's shape, pair by pair.
    int solve() {
        // With n shapes left the right display comes round within n presses, at most 55 for all
        // ten pairs. The limit of 200 only stops a panel that cannot be solved, and the caller's
        // check of MatchShapeDone then fails.
        int presses = 0;
        while (!record.MatchShapeDone && presses < 200) {
            press("c2");
            ++presses;
        }
        return presses;
    }
};

TEST_F(ShapeMatchTest, TheCoverOpensOnTheDisplaysWithTheFirstShapes) {
    show("Symbol45copy_556");
    EXPECT_EQ(lock()->currentFrame(), 1);
    select(5);
    ASSERT_TRUE(tap("door1"));
    EXPECT_FALSE(selected(5));
    EXPECT_EQ(lock()->currentLabel(), "a2");
    // 1 and 1 make 2, not 11, so no beam is due on opening.
    EXPECT_EQ(shown(), (std::vector<int>{1, 1}));
    EXPECT_FALSE(beam());
    EXPECT_TRUE(armed("c1") && armed("c2"));
    EXPECT_FALSE(part("c1/cc")->tabEnabled());
}

TEST_F(ShapeMatchTest, EachPairFoundFlashesTheBeamFadesAndStepsBothDisplaysOnPastIt) {
    struct Case {
        int leftPresses, rightPresses;
        std::vector<int> after;  // both displays once the pair is out
    };
    // Two presses left and seven right show 3 and 8. Taking them out and moving on gives 5 and 10.
    // The other cases pair 1 with 10, where the side that loses 10 wraps round to 1.
    for (const Case& c : std::vector<Case>{{2, 7, {5, 10}}, {0, 9, {3, 1}}, {9, 0, {1, 3}}}) {
        SCOPED_TRACE(std::to_string(c.leftPresses) + "/" + std::to_string(c.rightPresses));
        record = MyVar{};  // a new game for each case
        open();
        const std::string last = c.rightPresses ? "c2" : "c1";
        // One press is held back from the side named last, since press() would wait out the very
        // stages checked below. The comparison counts as 1 when true.
        pressTimes("c1", c.leftPresses - (last == "c1"));
        pressTimes("c2", c.rightPresses - (last == "c2"));
        ASSERT_TRUE(tap(last));
        EXPECT_TRUE(stage.inputLocked()) << "the step holds input";
        stage.advance(kStepMs);
        EXPECT_TRUE(sm::isPair(shown()[0], shown()[1]));
        EXPECT_TRUE(beam());
        EXPECT_TRUE(stage.inputLocked());
        stage.advance(SM::kBeamMs);
        EXPECT_FALSE(beam()) << "a flash";
        // Beam, fade and next check are all timed from the moment the pair is found, so each wait
        // covers only what is left. The three add up to kNextCheckMs.
        stage.advance(SM::kPairFadeSeconds * 1000 - SM::kBeamMs);
        EXPECT_EQ(part("r1")->alpha(), 0);
        stage.advance(SM::kNextCheckMs - SM::kPairFadeSeconds * 1000);
        EXPECT_EQ(shown(), c.after);
        EXPECT_EQ(part("r1")->alpha(), 1);
        EXPECT_EQ(part("r2")->alpha(), 1);
        EXPECT_FALSE(stage.inputLocked());
        EXPECT_FALSE(record.MatchShapeDone);
    }
}

TEST_F(ShapeMatchTest, AStepThatShowsNoPairChangesNothingButTheDisplay) {
    open();
    EXPECT_FALSE(press("c1"));
    EXPECT_EQ(shown(), (std::vector<int>{2, 1}));
    EXPECT_FALSE(beam() || stage.inputLocked());
    EXPECT_EQ(part("r1")->alpha(), 1);
    // The step's own sound is the only one, so nothing of a found pair was played.
    EXPECT_EQ(shared.sounds, (std::vector<std::string>{"numtext"}));
    EXPECT_FALSE(press("c2"));
    EXPECT_FALSE(press("c1"));
    // Two steps left and one right from 1 and 1; had a failed step taken a shape out, a display
    // would have skipped a number.
    EXPECT_EQ(shown(), (std::vector<int>{3, 2})) << "no shape left play";
}

TEST_F(ShapeMatchTest, TenPairsGiveTheClueAndTheDiamondWhichCompletesTheHotspotOnceThePointerIsSolved) {
    for (bool pointerSolved : {false, true}) {
        SCOPED_TRACE(pointerSolved);
        record = MyVar{};  // a new game for each case
        bar.taken.clear();
        record.BottleDone = pointerSolved;
        open();
        solve();
        ASSERT_TRUE(record.MatchShapeDone);
        EXPECT_TRUE(record.BottleClue) << "kept with the win";
        // The win is recorded at once, but input stays off until the panel has changed to its
        // solved frame.
        EXPECT_TRUE(stage.inputLocked());
        EXPECT_FALSE(armed("c1") || armed("c2"));
        stage.advance(SM::kToSolvedMs);
        EXPECT_EQ(lock()->currentLabel(), "a3");
        EXPECT_FALSE(stage.inputLocked());
        ASSERT_TRUE(tap("diamond2"));
        EXPECT_EQ(bar.taken, (std::vector<int>{10}));
        EXPECT_TRUE(M::isTrue(record.DiamondTakeArr, 2));
        // The diamond alone completes the hotspot only when BottleDone was set before; otherwise
        // the flag must stay clear.
        EXPECT_EQ(M::isTrue(record.FrmArr, 23), pointerSolved);
        show("Symbol45copy_556");
        EXPECT_EQ(lock()->currentLabel(), "a3") << "a solved panel opens solved";
        EXPECT_FALSE(part("diamond2")->visible());
    }
}

TEST_F(ShapeMatchTest, TheLastPairIsFoundWithoutAPressOnceOneShapeIsLeftOnEachSide) {
    open();
    int flashes = 0;
    // Counts flashes by hand and stops while the ninth is still lit, because press() would run on
    // through the tenth. Each pair removed adds up to 11, so the last two shapes must be a pair
    // too.
    for (int presses = 0; flashes < 9 && presses < 200; ++presses) {
        ASSERT_TRUE(tap("c2"));
        stage.advance(kStepMs);
        while (beam() && ++flashes < 9) stage.advance(SM::kNextCheckMs);
    }
    ASSERT_EQ(flashes, 9);
    EXPECT_FALSE(record.MatchShapeDone);
    stage.advance(SM::kNextCheckMs);
    EXPECT_TRUE(beam()) << "the check after the ninth pair finds the tenth";
    stage.advance(SM::kNextCheckMs);
    EXPECT_TRUE(record.MatchShapeDone);
}

TEST_F(ShapeMatchTest, PairsOfAnUnfinishedVisitAreNotKept) {
    open();
    // Nine presses bring the right display to 10 against the left one's 1; that pair goes out,
    // leaving 3 and 1.
    pressTimes("c2", 9);
    ASSERT_EQ(shown(), (std::vector<int>{3, 1}));
    hide();
    open();
    EXPECT_EQ(shown(), (std::vector<int>{1, 1}));
    pressTimes("c2", 9);
    EXPECT_EQ(shown(), (std::vector<int>{3, 1})) << "the same pair is found again";
}

TEST_F(ShapeMatchTest, InputIsNeverLeftLockedWhenThePanelClosesMidWay) {
    enum class Midway { Step, Flash, PairFade, ToSolved };
    for (Midway m : {Midway::Step, Midway::Flash, Midway::PairFade, Midway::ToSolved}) {
        SCOPED_TRACE(static_cast<int>(m));
        record = MyVar{};  // a new game for each case
        open();
        if (m == Midway::ToSolved) {
            solve();
        } else {
            // Eight presses leave the right display on 9, so the step tapped next brings 10 and
            // the pair. The cuts then fall 100 ms into that step, 100 ms into the flash and 500 ms
            // after the pair was found.
            pressTimes("c2", 8);
            tap("c2");
            stage.advance(m == Midway::Step ? 100 : kStepMs + (m == Midway::Flash ? 100 : 500));
        }
        // Without a lock at the moment of closing, the case would prove nothing.
        ASSERT_TRUE(stage.inputLocked());
        hide();
        stage.advance(1);
        EXPECT_FALSE(stage.inputLocked());
        // Long enough for a leftover delayed step to show itself by taking input again.
        stage.advance(3000);
        EXPECT_FALSE(stage.inputLocked());
    }
    // Reads the record of the last case, closed after the win but before the change to a3.
    EXPECT_TRUE(record.MatchShapeDone && record.BottleClue) << "written before the wait";
}

}  // namespace
