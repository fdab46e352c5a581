// The tile-swap cabinet in the house: the green round placed from the bar, a drag in a close-up
// restored by Continue cut short by its closing, board 2 solved as the walkthrough tells, and the opened cabinet shown in
// the view and kept over a continued game.
#include <string>

#include "engine/stage.hpp"
#include "puzzles/minigames/tile_swap_boards.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;
namespace ts = lv::tile_swap;

namespace {

const std::string kHotspot = "Clip5/mv19";
const std::string kCabinet = kHotspot + "/box1";

class TileSwapInHouseTest : public GameTest {
protected:
    void reach() {
        openHotspot("f4", kHotspot);
    }
    std::string state() { return find(kCabinet)->currentLabel(); }
    Point at(int n) { return find(kCabinet + "/r" + std::to_string(n))->localToGlobal({0, 0}); }
    // One frame passes between press and move, and the tile slides on the move, so the cell it
    // goes to must be empty when this is called.
    void slide(int from, int to) {
        h->press(at(from));
        h->wait(Stage::kFrameMs);
        h->move(at(to));
        h->release(at(to));
        h->wait(50);
    }
    void tapFlower(int n) {
        tap(kCabinet + "/r" + std::to_string(n) + "/bb");
        h->wait(1200);
    }
    bool dragHandlers() {
        for (const ts::Board* b : {&ts::board1(), &ts::board2()})
            if (h->stage().hasStageMove(b->moveKey) || h->stage().hasStageRelease(b->releaseKey)) return true;
        return false;
    }
};

TEST_F(TileSwapInHouseTest, TheRoundFromTheBarStartsBoardOneAndClosingMidDragEndsTheDragAfterContinue) {
    toMainView();
    std::string error;
    ASSERT_TRUE(h->hooks().give(39, &error)) << error;
    h->wait(2000);
    reach();
    tap(kCabinet + "/open8door");
    ASSERT_EQ(state(), "a2");
    tap("**/md39");
    tap(kCabinet + "/box1");
    h->wait(500);
    ASSERT_EQ(state(), "a3");
    EXPECT_TRUE(record().greenround_hitted);
    EXPECT_TRUE(shown("Down_btn"));

    homeAndContinue("f4");
    ASSERT_TRUE(find(kCabinet)) << "the close-up is open again";
    EXPECT_EQ(state(), "a3");
    EXPECT_EQ(find(kCabinet + "/r4")->currentFrame(), ts::kEmpty) << "board 1 at its start";

    h->press(at(5));
    h->wait(Stage::kFrameMs);
    const Point finger = at(4);
    // The swap happens on the move, before any release: piece 4 leaves r5 and frame 4 shows in r4,
    // which was empty.
    h->move(finger);
    EXPECT_EQ(find(kCabinet + "/r4")->currentFrame(), 4) << "the restored board plays";
    ASSERT_TRUE(dragHandlers());
    // The down arrow answers a second finger while the first still drags.
    PointerEvent e;
    // Sent straight to the button, because the harness pointer is still held down by the drag.
    e.target = find("Down_btn");
    find("Down_btn")->dispatch(PointerKind::Press, e);
    EXPECT_FALSE(find(kCabinet));
    EXPECT_FALSE(dragHandlers());
    // The finger lifts after its cabinet is gone; nothing may be listening for it by now.
    h->release(finger);
}

TEST_F(TileSwapInHouseTest, BoardTwoSolvedOpensTheCabinetInTheViewAndStaysSolved) {
    toMainView();
    set("OpenArr[8]", "true");
    set("greenround_hitted", true);
    set("SwapDone", true);
    // Two flags differ by an underscore: SwapDone means board 1 is solved and selects a4,
    // Swap_Done below means board 2 is solved and selects a5.
    reach();
    ASSERT_EQ(state(), "a4");
    EXPECT_EQ(find(kHotspot + "/clue")->currentFrame(), 1) << "the ball clue stands beside it untouched";
    // Each slide fills the cell the one before it emptied: 2 to 3 frees 2, 5 to 2 frees 5, 6 to 5
    // frees 6. Hops leave the empty cell alone, so the next row starts by filling 6.
    for (auto [from, to] : {std::pair{2, 3}, {5, 2}, {6, 5}}) slide(from, to);
    tapFlower(2);
    for (auto [from, to] : {std::pair{5, 6}, {2, 5}, {3, 2}, {6, 3}}) slide(from, to);
    tapFlower(3);
    tapFlower(1);
    tapFlower(3);
    for (auto [from, to] : {std::pair{3, 6}, {2, 3}}) slide(from, to);
    tapFlower(4);
    ASSERT_TRUE(record().Swap_Done);
    // With the 1200 ms of the last tapFlower() this makes 1900 ms, which must cover the glow and
    // the pause before a5.
    h->wait(700);
    EXPECT_EQ(state(), "a5");
    EXPECT_FALSE(h->stage().inputLocked());

    tap("Down_btn");
    EXPECT_EQ(find(kHotspot + "/box")->currentFrame(), 2) << "the view shows the cabinet opened";
    homeAndContinue("f4");
    EXPECT_EQ(find(kHotspot + "/box")->currentFrame(), 2);
    // The cabinet was closed before leaving, so unlike in the test above it has to be opened by
    // hand.
    reach();
    EXPECT_EQ(state(), "a5");
}

}  // namespace
