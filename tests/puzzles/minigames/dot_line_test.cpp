// The dot-line puzzle on the nail panel, played in the house with the finger: strokes through the
// real pins, the win, the reset on lifting, and strokes cut short by leaving.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/stage.hpp"
#include "puzzles/minigames/dot_line_puzzle.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

const std::string kPanel = "Clip1/mv5/box1";
const std::string kPuzzle = kPanel + "/lines";

// The pins 1 to last in winding order; upTo(37) is the whole solution.
std::vector<int> upTo(int last) {
    std::vector<int> v;
    for (int n = 1; n <= last; ++n) v.push_back(n);
    return v;
}

// Plays in the real house, so the pin positions come from the game's own symbols. A test winds
// with stroke, which leaves the finger down, looks at the lines, pins and handlers, and then calls
// lift to end the attempt.
class DotLineTest : public GameTest {
protected:
    // The panel needs the nail in place before its door leads to the puzzle. The final check stops
    // a test early if the puzzle is not on show, since the pins could not be found then.
    void SetUp() override {
        GameTest::SetUp();
        toMainView();
        set("nail_hitted", true);
        tap("Clip1/mv5");
        tap(kPanel + "/door1");
        ASSERT_EQ(find(kPanel)->currentLabel(), "a3");
    }
    Stage& stage() { return h->stage(); }
    // Pins are looked up afresh by name, d1 to d37.
    Point at(int dot) { return find(kPuzzle + "/d" + std::to_string(dot))->localToGlobal({0, 0}); }
    // The finger goes down on the first pin and moves through the others at a steady pace.
    void stroke(const std::vector<int>& dots) {
        Point p = at(dots.front());
        stage().pointerDown(p);
        h->wait(Stage::kFrameMs);
        for (std::size_t i = 1; i < dots.size(); ++i) {
            Point q = at(dots[i]);
            // Three moves per gap, each followed by one frame, because the puzzle scans from a
            // frame handler and a single jump would give it nothing between the pins. For a gap of
            // 30 units the finger stops at 10, 20 and 30.
            for (int s = 1; s <= 3; ++s) {
                stage().pointerMove({p.x + (q.x - p.x) * s / 3, p.y + (q.y - p.y) * s / 3});
                h->wait(Stage::kFrameMs);
            }
            p = q;
        }
    }
    // Lifts wherever the pointer was last, so it adds no movement of its own.
    void lift() { stage().pointerUp(stage().pointer()); }
    int lit() {
        int n = 0;
        // A wound pin stands on its second frame; the comparison adds 1 for each.
        for (int d = 1; d <= 37; ++d) n += find(kPuzzle + "/d" + std::to_string(d))->currentFrame() == 2;
        return n;
    }
    // The thread may be spread over several drawing surfaces among the puzzle's children, so their
    // segments are added up.
    int segments() {
        int n = 0;
        Clip* puzzle = find(kPuzzle);
        for (int i = 0; i < puzzle->numChildren(); ++i)
            if (const LineSurface* s = puzzle->childAt(i)->lineSurface()) n += static_cast<int>(s->segments().size());
        return n;
    }
    // The scan, move and release handlers belong to one stroke and have to go together.
    bool strokeHandlersLeft() {
        return stage().hasEnterFrame(DotLinePuzzle::kScanKey) || stage().hasStageMove(DotLinePuzzle::kMoveKey) ||
               stage().hasStageRelease(DotLinePuzzle::kReleaseKey);
    }
};

TEST_F(DotLineTest, OneStrokeThroughAllPinsInOrderOpensThePassage) {
    stroke(upTo(37));
    EXPECT_TRUE(record().LineDone);
    EXPECT_TRUE(shown(kPuzzle + "/sclip"));
    // There is one segment per pin wound, the first pin included, so 37 pins give 37 segments and
    // not 36.
    EXPECT_EQ(segments(), 37) << "the thread stays with the solved picture";
    EXPECT_EQ(lit(), 37);
    EXPECT_TRUE(stage().inputLocked());
    // The win takes the handlers down by itself, before the finger lifts.
    EXPECT_FALSE(strokeHandlersLeft());
    lift();
    h->wait(DotLinePuzzle::kEndingMs + 50);
    EXPECT_EQ(find(kPanel)->currentLabel(), "a4");
    EXPECT_FALSE(shown(kPanel));
    // Two records with nearly the same name: LineDone is set at the moment of the win, Line_Done
    // is checked once the ending has played.
    EXPECT_TRUE(record().Line_Done);
    EXPECT_EQ(find("Clip1/mv5/door")->currentFrame(), 2);
    EXPECT_TRUE(shown("Clip1/mv5/box"));
    EXPECT_TRUE(stage().pointerVisible());
    EXPECT_FALSE(stage().inputLocked());
    EXPECT_TRUE(canTap("Clip1/mv5/box/door1"));
    EXPECT_TRUE(canTap("Clip1/mv5/InnerLeft_btn"));
    EXPECT_TRUE(canTap("Clip1/mv5/InnerRight_btn"));
}

TEST_F(DotLineTest, AStrokeNotStartingOnPinOneDrawsNothing) {
    // One stroke starts next to pin 1 and the other winds backwards from the last pin; neither may
    // even register its handlers.
    for (const std::vector<int>& dots : {std::vector<int>{2, 3, 4, 5}, std::vector<int>{37, 36, 35}}) {
        stroke(dots);
        EXPECT_EQ(segments(), 0);
        EXPECT_EQ(lit(), 0);
        EXPECT_FALSE(strokeHandlersLeft());
        EXPECT_TRUE(stage().pointerVisible());
        lift();
    }
}

TEST_F(DotLineTest, PinFourCountsAgainOnlyOnceThirtySixAreInPlace) {
    std::vector<int> early = upTo(35);
    early.push_back(4);
    stroke(early);
    EXPECT_EQ(segments(), 35) << "a pin already wound is passed over";
    lift();

    // Pins 1 to 36 make 36 segments, pin 4 again makes 37 and pin 37 makes 38. Reaching the last
    // pin by way of that extra turn is not a win.
    std::vector<int> late = upTo(36);
    late.push_back(4);
    late.push_back(37);
    stroke(late);
    EXPECT_EQ(segments(), 38) << "pin 4 is wound a second time, then 37";
    EXPECT_FALSE(record().LineDone);
    EXPECT_TRUE(strokeHandlersLeft()) << "the attempt goes on until the finger lifts";
    lift();
}

TEST_F(DotLineTest, LiftingTheFingerUndoesTheWholeStroke) {
    stroke(upTo(12));
    EXPECT_EQ(segments(), 12);
    // During a stroke the pointer and the nail picture are hidden, and the lift has to bring both
    // back.
    EXPECT_FALSE(stage().pointerVisible());
    EXPECT_FALSE(shown(kPuzzle + "/nail"));
    lift();
    EXPECT_EQ(segments(), 0);
    EXPECT_EQ(lit(), 0);
    EXPECT_TRUE(stage().pointerVisible());
    EXPECT_TRUE(shown(kPuzzle + "/nail"));
    EXPECT_FALSE(strokeHandlersLeft());
    // The pen returns to the place marked by the clip ss, ready for the next stroke.
    Clip* pen = find(kPuzzle + "/dragclip");
    Clip* rest = find(kPuzzle + "/ss");
    EXPECT_EQ(pen->x(), rest->x());
    EXPECT_EQ(pen->y(), rest->y());
    stroke(upTo(37));
    EXPECT_TRUE(record().LineDone) << "the next stroke starts again at pin 1";
    lift();
}

// A stroke cut short by leaving, with the finger still down.
struct Leaving {
    const char* name;
    std::function<void(DotLineTest&)> leave;
};
// Lets the test framework print a failing case by its route name.
void PrintTo(const Leaving& l, std::ostream* os) { *os << l.name; }

// The helpers are public because the route lambdas below call them from outside the class.
class DotLineLeavingTest : public DotLineTest, public ::testing::WithParamInterface<Leaving> {
public:
    void closeCloseUp() { find("Clip1/mv5")->gotoAndStop(1); }
    void leaveView() { enterView("f3"); }
    void toTitleScreen() { game().gotoAndStop("playpage"); }
};

TEST_P(DotLineLeavingTest, LeavesNoHandlerAndGivesThePointerBack) {
    stroke(upTo(6));
    GetParam().leave(*this);
    // The finger is still down here. The lift at the very end comes after the puzzle has been
    // left.
    h->wait(100);
    EXPECT_FALSE(strokeHandlersLeft());
    EXPECT_TRUE(stage().pointerVisible());
    EXPECT_FALSE(stage().inputLocked());
    lift();
}

INSTANTIATE_TEST_SUITE_P(Routes, DotLineLeavingTest,
                         ::testing::Values(Leaving{"CloseUpClosed", [](DotLineTest& t) {
                                               // Leaving was declared before this fixture and so
                                               // takes the base type. The cast holds because the
                                               // routes are run only by tests of
                                               // DotLineLeavingTest, which pass themselves.
                                               static_cast<DotLineLeavingTest&>(t).closeCloseUp();
                                           }},
                                           Leaving{"ViewLeft", [](DotLineTest& t) {
                                               static_cast<DotLineLeavingTest&>(t).leaveView();
                                           }},
                                           Leaving{"Home", [](DotLineTest& t) {
                                               static_cast<DotLineLeavingTest&>(t).toTitleScreen();
                                           }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
