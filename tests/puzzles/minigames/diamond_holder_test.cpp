// The diamond holder on a stand-in symbol inside a stand-in container: the diamonds into their own
// sockets, then the pieces dragged stage by stage onto their own outlines around the barriers, the
// solved box, and leaving at any moment.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "minigame_fixture.hpp"
#include "puzzles/minigames/diamond_holder_clip.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;
using Box = DiamondHolderClip;
// The waits are what the tests advance the stage by. Each has to outlast the step it covers, so a
// slower fade, stage change or slide in the box needs the matching number raised here.
constexpr double kFadeMs = 450, kStageChangeMs = 550, kToSolvedMs = 300;
constexpr double kSettleMs = 1000;  // long enough for the copy to reach a finger held still
constexpr double kSlideHomeMs = 300, kFlashMs = 650;
// Pieces and outlines share a column and differ only in height, so a drag home runs straight down
// from y 50 to y 300, well left of the walls.
constexpr double kPieceY = 50, kOutlineY = 300;
// The centre of the first wall: its picture is 20 by 100 and SetUp puts its left edge at 610, so
// it covers x 610 to 630 and y 0 to 100. It lies at the height of the waiting pieces, which makes
// the way to it a level run.
const Point kBarrier{620, 50};

Placement named(Placement p, const std::string& name) {
    p.name = name;
    return p;
}
std::string numbered(const char* name, int n) { return name + std::to_string(n); }
// Each stage's pieces wait in the same four places; the outlines stand in one row below.
double columnX(int piece) { return 100.0 * ((piece - 1) % Box::kPiecesPerStage + 1); }

class DiamondHolderTest : public MinigameTest {
protected:
    FakePuzzleHost& shared = minigameHost.puzzles;  // what the box asked of the main object

    void SetUp() override {
        MinigameTest::SetUp();
        // Piece and grip are drawn around their own origin, so the global place of a clip's origin
        // is also its middle. The tests press and drop at that point.
        library.addPicture({"piece", -20, -20, 40, 40});
        library.addPicture({"grip", -5, -5, 10, 10});
        library.addPicture({"wall", 0, 0, 20, 100});
        // The dragged copy has twelve frames, as many as there are pieces, and carries a small 10
        // by 10 part named dd inside the 40 by 40 picture on all of them.
        library.addSymbol(symbolDef("Dup", 12, {picture("piece", 1, 12), named(picture("grip", 1, 12), "dd")}));
        std::vector<Placement> walls;
        for (int k = 1; k <= 4; ++k) walls.push_back(named(picture("wall", 1, 1, 600 + 40.0 * k, 0), numbered("hit", k)));
        // The loop put this wall at 640; it moves to 610 so that kBarrier is its middle. The
        // second wall starts at 680, and a piece centred on 620 reaches no further than 640, so a
        // drag to kBarrier can touch just the first one.
        walls[0].x = kBarrier.x - 10;
        library.addSymbol(symbolDef("Barriers", 1, walls));
        std::vector<Placement> sockets;
        // The socket names carry the item numbers 8, 10, 11 and 12, not positions 1 to 4, and
        // socketAlpha looks them up the same way.
        for (int item : {8, 10, 11, 12}) sockets.push_back(place("Part", numbered("diamond", item), 1, 1));
        library.addSymbol(symbolDef("Holder", 1, sockets));

        // The two numbers after the name are the first and last frame a part is on. The sockets
        // exist on frame 2 alone and the barriers on frame 3 alone, while the back button spans
        // both, so a test must not ask for a socket once the box has reached a3.
        std::vector<Placement> layers = {place("Holder", "box1", 2, 2), place("Part", "Down_btn1", 2, 3),
                                         place("Barriers", "hitMc", 3, 3)};
        // Pieces 1, 5 and 9 all land on x 100, since (5 - 1) % 4 + 1 and (9 - 1) % 4 + 1 are both
        // 1. Stages therefore lie on top of each other, and the tests tell them apart by which
        // pieces are visible.
        for (int n = 1; n <= 12; ++n) {
            layers.push_back(named(picture("piece", 3, 3, columnX(n), kOutlineY), numbered("n", n)));
            layers.push_back(named(picture("piece", 3, 3, columnX(n), kPieceY), numbered("m", n)));
        }
        for (int k = 1; k <= 3; ++k) layers.push_back(place("Part", numbered("bb", k), 3, 3));
        // The place 50, 400 is the copy's resting place, and backHome compares against the same
        // numbers. Change them together.
        layers.push_back(place("Dup", "dup", 3, 3, 50, 400));
        library.addSymbol(symbolDef("ffhfhfcopy_62", 4, layers, {{"a2", 2}, {"a3", 3}, {"a4", 4}}));

        // The bar's matching service: the selected diamond, if any, is handed to the holder.
        bar.diamondCheck = [this] {
            // Answers only for a diamond holder that stands at its sockets; in any other state the
            // check does nothing.
            auto* holder = dynamic_cast<DiamondHolder*>(lock());
            if (!holder || lock()->currentLabel() != "a2") return;
            for (int k = 1; k <= 4; ++k) {
                // The record's diamond slots are counted from 1, and slot k of DiamondHitArr
                // belongs to the item in slot k of DiamondArr.
                int item = record.DiamondArr[static_cast<std::size_t>(k)];
                if (!selected(item)) continue;
                // The item and its flag are written before the holder is told, so the record is
                // already up to date when DiamondHittedFun runs. Returning here hands over one
                // diamond per check.
                record.DiamondCount = item;
                M::setFlag(record.DiamondHitArr, k, true);
                return holder->DiamondHittedFun();
            }
        };
    }
    // Opened as its container opens it: built small, then sent to its close-up.
    Clip* openBox() {
        Clip* box = show("ffhfhfcopy_62");
        box->gotoAndStop(2);
        return box;
    }
    // Skips the socket part by writing all four diamonds into the record first; opening the box
    // then leads straight to the drag puzzle. Stage flags already in the record are kept, so a
    // test can set them to begin at a later stage.
    Clip* openPuzzle() {
        record.DiamondHitCount = 4;
        for (int k = 1; k <= 4; ++k) M::setFlag(record.DiamondHitArr, k, true);
        return openBox();
    }
    double socketAlpha(int item) { return part("box1/" + numbered("diamond", item))->alpha(); }
    // Selecting alone is not the whole of a tap on the bar: the bar also remembers which item was
    // tapped last, so both are set.
    void offer(int item) {
        select(item);
        bar.lastTapped = item;
    }
    // Waits out the fade, because input is off while it runs and a second tap made too early would
    // not count.
    void give(int item) {
        offer(item);
        tap("box1");
        stage.advance(kFadeMs);
    }

    Clip* piece(int n) { return part(numbered("m", n)); }
    Clip* outline(int n) { return part(numbered("n", n)); }
    Point at(Clip* c) { return c->localToGlobal({0, 0}); }
    // A finger on piece n, moved to `to` and held there until the copy has caught up.
    void hold(int n, Point to) {
        // The copy trails the finger through a frame handler, so the pointer jump alone moves
        // nothing on the stage. The long wait lets the copy arrive before a caller looks at it or
        // lifts the finger, which stays down here.
        stage.pointerDown(at(piece(n)));
        stage.pointerMove(to);
        stage.advance(kSettleMs);
    }
    void drag(int n, Point to) {
        hold(n, to);
        stage.pointerUp(to);
    }
    void dragHome(int n) { drag(n, at(outline(n))); }
    // Stage k owns pieces 4k - 3 to 4k, so stage 2 drags 5, 6, 7 and 8. The wait at the end covers
    // the change to the next stage.
    void playStage(int k) {
        for (int n = (k - 1) * 4 + 1; n <= k * 4; ++n) dragHome(n);
        stage.advance(kStageChangeMs);
    }
    // True if either half of a drag is still registered: the frame handler that moves the copy or
    // the release handler that ends it.
    bool dragHandlers() const {
        return stage.hasEnterFrame(Box::kFollowKey) || stage.hasStageRelease(Box::kReleaseKey);
    }
    bool backHome() {
        Clip* dup = part("dup");
        return !dup->visible() && dup->x() == 50 && dup->y() == 400;
    }
};

// Fills the sockets in an order unlike their numbering and checks the count, the used items and
// each socket after every fade.
TEST_F(DiamondHolderTest, DiamondsInAnyOrderFillTheirOwnSocketsAndTheFourthOpensTheDragPuzzle) {
    openBox();
    EXPECT_FALSE(arrows.downArrowShown);
    const std::vector<int> order = {12, 8, 11, 10};
    std::vector<int> placed;
    for (int item : order) {
        offer(item);
        ASSERT_TRUE(tap("box1"));
        EXPECT_TRUE(stage.inputLocked()) << "the fade runs with input off";
        EXPECT_FALSE(selected(item));
        stage.advance(kFadeMs);
        placed.push_back(item);
        EXPECT_EQ(record.DiamondHitCount, static_cast<int>(placed.size()));
        EXPECT_EQ(bar.used, placed);
        // The fourth diamond has moved the box on to frame 3, where box1 no longer exists, so the
        // socket checks below must not run for it.
        if (placed.size() == order.size()) break;
        for (int other : {8, 10, 11, 12})
            EXPECT_EQ(socketAlpha(other), std::find(placed.begin(), placed.end(), other) != placed.end() ? 1 : 0)
                << "after " << item << ", socket " << other;
        EXPECT_FALSE(stage.inputLocked());
    }
    EXPECT_EQ(lock()->currentLabel(), "a3");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_FALSE(arrows.downArrowShown);
}

// Two diamonds go in, two useless tries change nothing, and after a leave and return the sockets
// must be filled again from the record.
TEST_F(DiamondHolderTest, PlacedDiamondsAreKeptOverALeaveAndNothingElseFillsASocket) {
    Clip* box = openBox();
    give(8);
    give(11);
    for (int item : {0, 9}) {  // nothing selected, then an item that is no diamond
        if (item) select(item);
        ASSERT_TRUE(tap("box1"));
        EXPECT_EQ(record.DiamondHitCount, 2) << "with item " << item;
        EXPECT_FALSE(stage.inputLocked());
    }
    ASSERT_TRUE(tap("Down_btn1"));
    EXPECT_EQ(container->closes, 1);
    box->gotoAndStop(1);
    EXPECT_TRUE(arrows.downArrowShown);

    box->gotoAndStop(2);
    EXPECT_EQ(socketAlpha(8), 1);
    EXPECT_EQ(socketAlpha(11), 1);
    EXPECT_EQ(socketAlpha(10), 0);
    EXPECT_EQ(socketAlpha(12), 0);
    give(10);
    give(12);
    EXPECT_EQ(lock()->currentLabel(), "a3");
}

struct DropCase {
    const char* what;
    int piece;
    int onto;  // the outline it is dropped on, or 0 for bare velvet
    // Whether the outline takes the piece; if not, the piece must be visible again at its own
    // place.
    bool placed;
};

TEST_F(DiamondHolderTest, APieceIsTakenOnlyByItsOwnOutline) {
    const std::vector<DropCase> cases = {
        {"its own outline", 1, 1, true},
        {"another outline", 2, 3, false},
        {"the bare velvet", 3, 0, false},
    };
    for (const DropCase& c : cases) {
        openPuzzle();
        // The point 500, 200 is clear of everything: a piece there covers 480 to 520 by 180 to
        // 220, above the outlines at y 300 and left of the wall at 610.
        drag(c.piece, c.onto ? at(outline(c.onto)) : Point{500, 200});
        stage.advance(kSlideHomeMs);
        EXPECT_EQ(outline(c.piece)->alpha(), c.placed ? 1 : 0) << c.what;
        EXPECT_EQ(piece(c.piece)->visible(), !c.placed) << c.what;
        if (c.onto) {
            EXPECT_EQ(outline(c.onto)->alpha(), c.onto == c.piece ? 1 : 0) << c.what;
        }
        EXPECT_TRUE(backHome()) << c.what;
        EXPECT_FALSE(stage.hasEnterFrame(Box::kFollowKey)) << c.what;
        // One placed piece is not a finished stage; the flag waits for all four.
        EXPECT_FALSE(M::isTrue(record.DiamondFixArr, 1)) << c.what;
    }
}

// Let go short of its outline, the copy glides back over the velvet to its piece's place, with
// input held, and only then is the piece there again.
TEST_F(DiamondHolderTest, APieceLetGoShortSlidesHomeInSight) {
    openPuzzle();
    const Point home = at(piece(3));
    const Point dropped{500, 200};
    drag(3, dropped);
    Clip* dup = part("dup");
    ASSERT_TRUE(dup->visible());
    EXPECT_FALSE(piece(3)->visible());
    EXPECT_TRUE(stage.inputLocked());
    // A third of the slide is 100 ms. Piece 3 waits at x 300 and was dropped at 500, so the copy
    // must now be between 310 and 490. The full wait that follows makes 400 ms, past the end of
    // the 300 ms slide.
    stage.advance(kSlideHomeMs / 3);
    const Point on = at(dup);
    EXPECT_TRUE(dup->visible());
    EXPECT_LT(on.x, dropped.x - 10) << "on its way";
    EXPECT_GT(on.x, home.x + 10) << "not there yet";
    stage.advance(kSlideHomeMs);
    EXPECT_TRUE(backHome());
    EXPECT_TRUE(piece(3)->visible());
    EXPECT_FALSE(stage.inputLocked());
    dragHome(3);
    EXPECT_EQ(outline(3)->alpha(), 1) << "the next drag is a fresh one";
}

// The slide holds input, and sending the box small in the middle of it must give input back at
// once, without any further frames.
TEST_F(DiamondHolderTest, LeavingWhileAPieceSlidesHomeLeavesNothingHeld) {
    Clip* box = openPuzzle();
    drag(2, {500, 200});
    ASSERT_TRUE(stage.inputLocked());
    box->gotoAndStop(1);
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_FALSE(dragHandlers());
}

TEST_F(DiamondHolderTest, TouchingABarrierCancelsTheDragBeforeTheFingerLifts) {
    openPuzzle();
    // From x 100 the copy runs level along y 50 into the wall at 610, and the drag ends while the
    // finger is still down.
    hold(1, kBarrier);
    EXPECT_TRUE(backHome());
    EXPECT_TRUE(piece(1)->visible());
    EXPECT_FALSE(stage.hasEnterFrame(Box::kFollowKey));
    // The finger goes on to the right outline and rests there. Had the drag survived the barrier,
    // the lift would place the piece.
    stage.pointerMove(at(outline(1)));
    stage.advance(kSettleMs);
    stage.pointerUp(at(outline(1)));
    EXPECT_EQ(outline(1)->alpha(), 0) << "the lift after a cancelled drag places nothing";

    dragHome(1);
    EXPECT_EQ(outline(1)->alpha(), 1) << "the next drag is a fresh one";
}

// The pole the piece ran into lights up the moment the drag ends, and fades; the others stay dark.
TEST_F(DiamondHolderTest, TheTouchedBarrierFlashes) {
    openPuzzle();
    stage.pointerDown(at(piece(1)));
    stage.pointerMove(kBarrier);
    // Advances in short steps and stops as soon as the drag ends. The fixed wait in hold is longer
    // than the 650 ms flash, so the glow could be gone before it was looked at.
    for (double waited = 0; waited < kSettleMs && stage.hasEnterFrame(Box::kFollowKey); waited += 33) stage.advance(33);
    ASSERT_FALSE(stage.hasEnterFrame(Box::kFollowKey)) << "the barrier ended the drag";
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(part(numbered("hitMc/hit", k))->glow().has_value(), k == 1) << "pole " << k;
    stage.advance(kFlashMs);
    EXPECT_FALSE(part("hitMc/hit1")->glow().has_value()) << "the flash is over";
    stage.pointerUp(kBarrier);
}

// Finishes stage 1, places two pieces of stage 2 and leaves. Completed stages are kept in the
// record but single pieces are not, so the return shows pieces 5 to 8 all waiting again.
TEST_F(DiamondHolderTest, AStageLeftUnfinishedStartsAgainWithAllItsPieces) {
    Clip* box = openPuzzle();
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(piece(n)->visible());
    for (int n = 5; n <= 12; ++n) EXPECT_FALSE(piece(n)->visible());
    for (int n = 1; n <= 4; ++n) dragHome(n);
    EXPECT_TRUE(stage.inputLocked()) << "the stage change runs with input off";
    EXPECT_TRUE(M::isTrue(record.DiamondFixArr, 1)) << "kept from the start of the change";
    stage.advance(kStageChangeMs);
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_EQ(part("bb1")->alpha(), 1);
    // Once the stage is done its picture bb1 is shown and the four filled outlines are cleared.
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(outline(n)->alpha(), 0);
    dragHome(5);
    dragHome(6);

    ASSERT_TRUE(tap("Down_btn1"));
    box->gotoAndStop(1);
    box->gotoAndStop(2);
    ASSERT_EQ(lock()->currentLabel(), "a3");
    EXPECT_EQ(part("bb1")->alpha(), 1);
    EXPECT_EQ(part("bb2")->alpha(), 0);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(piece(n)->visible(), n >= 5 && n <= 8) << "piece " << n;
        EXPECT_EQ(outline(n)->alpha(), 0) << "outline " << n;
    }
    playStage(2);
    EXPECT_TRUE(M::isTrue(record.DiamondFixArr, 2));
    EXPECT_FALSE(M::isTrue(record.DiamondFixArr, 3));
    EXPECT_TRUE(piece(9)->visible());
}

TEST_F(DiamondHolderTest, TheThirdStageSolvesTheBoxWhichThenStandsOpenWithTheClue) {
    Clip* box = openPuzzle();
    M::setFlag(record.DiamondFixArr, 1, true);
    M::setFlag(record.DiamondFixArr, 2, true);
    // The flags were set with the puzzle already open, so the box is sent small and opened again
    // to take them up and begin at stage 3.
    box->gotoAndStop(1);
    box->gotoAndStop(2);
    playStage(3);
    EXPECT_TRUE(record.DiamondFixDone);
    EXPECT_FALSE(dragHandlers());
    EXPECT_TRUE(stage.inputLocked()) << "until the solved state";
    EXPECT_EQ(container->closes, 0);
    // The last stage change is followed by a second, shorter wait, and only after it is the
    // container asked to close.
    stage.advance(kToSolvedMs);
    EXPECT_EQ(container->closes, 1) << "handed back to its container, which arms its other box again";

    box->gotoAndStop(1);  // as the container does
    EXPECT_EQ(lock()->currentLabel(), "a4");
    EXPECT_TRUE(M::isTrue(record.BoxOpenArr, 2));
    EXPECT_TRUE(record.BoxNumberClue);
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_TRUE(arrows.downArrowShown);

    // Whichever frame a container sends a solved box to, it must end up on a4.
    for (int frame : {1, 2, 3}) {
        show("ffhfhfcopy_62")->gotoAndStop(frame);
        EXPECT_EQ(lock()->currentLabel(), "a4") << "a later visit, entering on frame " << frame;
    }
}

TEST_F(DiamondHolderTest, LeftDuringTheLastStageChangeTheBoxIsStillSolved) {
    openPuzzle();
    M::setFlag(record.DiamondFixArr, 1, true);
    M::setFlag(record.DiamondFixArr, 2, true);
    show("ffhfhfcopy_62")->gotoAndStop(2);
    for (int n = 9; n <= 12; ++n) dragHome(n);
    // The last four pieces are home but the change has not run its course. Hiding the box now
    // keeps DiamondFixDone unset however long the stage runs on, so the next opening has to finish
    // the solving from the stage flags.
    hide();
    stage.advance(kStageChangeMs);
    ASSERT_FALSE(record.DiamondFixDone);

    show("ffhfhfcopy_62")->gotoAndStop(2);
    EXPECT_EQ(lock()->currentLabel(), "a4") << "not a puzzle left without pieces";
    EXPECT_TRUE(record.DiamondFixDone);
    EXPECT_TRUE(M::isTrue(record.BoxOpenArr, 2));
    EXPECT_TRUE(record.BoxNumberClue);
}

// Each way of leaving is tried with a piece held in mid-air and the finger down. The late lift
// comes after the close and must find no handler.
TEST_F(DiamondHolderTest, ClosingMidDragLeavesNoHandlerAndInputFree) {
    struct Way {
        const char* what;
        std::function<void(Clip*)> close;
    };
    const std::vector<Way> ways = {
        {"its back button", [this](Clip*) { ASSERT_TRUE(tap("Down_btn1")); }},
        {"its container, sending it small", [](Clip* box) { box->gotoAndStop(1); }},
        {"the close-up closing", [this](Clip*) { hide(); }},
    };
    for (const Way& w : ways) {
        Clip* box = openPuzzle();
        // A point over bare ground, touching neither wall nor outline, so the drag is still
        // running when the box is closed.
        hold(1, {300, 200});
        ASSERT_TRUE(stage.hasEnterFrame(Box::kFollowKey)) << w.what;
        w.close(box);
        stage.advance(kSettleMs);
        stage.pointerUp({300, 200});
        EXPECT_FALSE(dragHandlers()) << w.what;
        EXPECT_FALSE(stage.inputLocked()) << w.what;
    }
    // Mid stage change, the input it holds comes back once the close-up has gone.
    openPuzzle();
    for (int n = 1; n <= 4; ++n) dragHome(n);
    ASSERT_TRUE(stage.inputLocked());
    hide();
    stage.advance(kStageChangeMs);
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_FALSE(dragHandlers());
}

}  // namespace
