// The tile-swap cabinet on a bare stage: its door and slot, then both boards played through the
// pointer as a player would, the flower following each board's rules to the pot.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "minigame_fixture.hpp"
#include "puzzles/minigames/tile_swap_boards.hpp"

using namespace lv;
using namespace lv::test;
namespace ts = lv::tile_swap;

namespace {

using M = MyVar;
constexpr int kGreenRound = 39;
// Tiles are 50 wide, so a step of 54 leaves a gap of 4 and a point at one cell's centre can't hit
// its neighbour.
constexpr double kCell = 54;
constexpr double kRoundFadeMs = 500;

// Where the cells stand (column, row), as the artwork lays the boards out.
const std::vector<std::pair<int, int>> kGrid1 = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}, {2, 2}};
// The order gives the cell numbers: the fifth entry, {0, 2}, is cell 5 and lands at x 430, y 200 +
// 2 * 54 = 308.
const std::vector<std::pair<int, int>> kGrid2 = {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}};

// A player's step: a tile slid from one cell into the next, or a tap on the flower of a cell.
struct Step {
    enum Kind { Slide, Flower } kind;
    int from, to = 0;
};
// r4 is empty at the start and the flower sits on r7. Two slides carry its tile, 7 to 5 and 5 to
// 4, and the first tap hops it to r6. Then 1 to 2 brings the pot to r2, and the last two taps take
// the flower over r4 onto it. The slides must keep this order, as each later one needs the cell
// freed by the slide before.
const std::vector<Step> kSolution1 = {{Step::Slide, 5, 4}, {Step::Slide, 7, 5}, {Step::Slide, 6, 7}, {Step::Slide, 4, 6},
                                      {Step::Slide, 5, 4}, {Step::Flower, 4},   {Step::Slide, 4, 5}, {Step::Slide, 2, 4},
                                      {Step::Slide, 1, 2}, {Step::Flower, 6},   {Step::Flower, 4}};
// r3 is empty at the start. The flower hops from r2 to r5, rides its tile over r6 to r3, then hops
// to r1, back to r3 and on to r4 before the last tap takes it to the pot.
const std::vector<Step> kSolution2 = {{Step::Slide, 2, 3}, {Step::Slide, 5, 2}, {Step::Slide, 6, 5}, {Step::Flower, 2},
                                      {Step::Slide, 5, 6}, {Step::Slide, 2, 5}, {Step::Slide, 3, 2}, {Step::Slide, 6, 3},
                                      {Step::Flower, 3},   {Step::Flower, 1},   {Step::Flower, 3},   {Step::Slide, 3, 6},
                                      {Step::Slide, 2, 3}, {Step::Flower, 4}};

Placement named(Placement p, const std::string& name, bool visible = true) {
    p.name = name;
    p.visible = visible;
    return p;
}

class TileSwapTest : public MinigameTest {
protected:
    FakePuzzleHost& shared = minigameHost.puzzles;

    void SetUp() override {
        MinigameTest::SetUp();
        library.addPicture({"tile", -25, -25, 50, 50});
        library.addPicture({"drop", -12, -12, 24, 24});
        library.addPicture({"flower", -20, -20, 40, 40});
        library.addPicture({"probe", -4, -4, 8, 8});
        // A cell's layout value is the frame it shows. Frames 1 to 6 are bare pieces, 7 to 12 the
        // same pieces with the flower, so bb exists on those six frames alone, and kEmpty is the
        // empty cell.
        library.addSymbol(symbolDef("Tile", ts::kEmpty,
                                    {picture("tile", 1, ts::kEmpty), named(picture("drop", 1, ts::kEmpty), "dd", false),
                                     named(picture("flower", 7, 12), "bb")}));
        std::vector<Placement> layers = {place("Part", "open8door", 1, 1), place("Part", "box1", 2, 5),
                                         place("Part", "ncNew", 2, 5)};
        auto cells = [&](const char* prefix, const std::vector<std::pair<int, int>>& grid, double left, int frame) {
            for (std::size_t k = 0; k < grid.size(); ++k)
                layers.push_back(place("Tile", prefix + std::to_string(k + 1), frame, frame,
                                       left + kCell * grid[k].first, 200 + kCell * grid[k].second));
        };
        cells("c", kGrid1, 250, 2);
        // Frame 2 shows both boards under one prefix: c1 to c7 are board 1, so board 2 goes on
        // from c8 to c13, which the lambda can't number.
        for (std::size_t k = 0; k < kGrid2.size(); ++k)
            layers.push_back(place("Tile", "c" + std::to_string(k + 8), 2, 2, 430 + kCell * kGrid2[k].first,
                                   200 + kCell * kGrid2[k].second));
        cells("r", kGrid1, 250, 3);
        cells("d", kGrid2, 430, 3);
        // The live cells are named r on frame 3 and frame 4 alike, so at() and slide() serve both
        // boards, while d on frame 3 holds board 2 as a still.
        cells("r", kGrid2, 430, 4);
        layers.push_back(named(picture("probe", 3, 4), "ball", false));
        library.addSymbol(symbolDef("Symbol44copy_470", 5, layers, {{"a2", 2}, {"a3", 3}, {"a4", 4}, {"a5", 5}}));
    }

    Clip* open() { return show("Symbol44copy_470"); }
    // Frame 1 carries no label, so the shut cabinet reads as "1".
    std::string state() { return lock()->currentLabel().empty() ? "1" : lock()->currentLabel(); }
    Point at(int n) { return part("r" + std::to_string(n))->localToGlobal({0, 0}); }
    // Cell k ends up at index k - 1, so board(7)[1] is r2.
    ts::Layout frames(const char* prefix, std::size_t count) {
        ts::Layout l;
        for (std::size_t k = 1; k <= count; ++k) l.push_back(part(prefix + std::to_string(k))->currentFrame());
        return l;
    }
    ts::Layout board(std::size_t count) { return frames("r", count); }

    void slide(int from, int to) {
        stage.pointerDown(at(from));
        stage.pointerMove(at(to));
        stage.pointerUp(at(to));
    }
    // A tap on the flower, and its glow waited out.
    void tapFlower(int n, const ts::Board& b) {
        // The number must be that of the cell holding the flower now, as bb isn't there on other
        // frames.
        Point p = part("r" + std::to_string(n) + "/bb")->localToGlobal({0, 0});
        stage.pointerDown(p);
        stage.pointerUp(p);
        stage.advance(b.glowInSeconds * 1000 + b.glowOutSeconds * 1000);
    }
    void play(const std::vector<Step>& steps, const ts::Board& b) {
        for (const Step& s : steps) {
            SCOPED_TRACE((s.kind == Step::Slide ? "slide r" : "flower r") + std::to_string(s.from));
            if (s.kind == Step::Slide)
                slide(s.from, s.to);
            else
                tapFlower(s.from, b);
            // The step that wins leaves input locked until the next state comes, so it is let off
            // here. A failure returns from play() alone; the calling test runs on.
            ASSERT_FALSE(stage.inputLocked() && !(record.*b.solved)) << "every step ends with input back";
        }
    }
    bool dragHandlers() {
        for (const ts::Board* b : {&ts::board1(), &ts::board2()})
            if (stage.hasStageMove(b->moveKey) || stage.hasStageRelease(b->releaseKey)) return true;
        return false;
    }
    // The record must be filled before open(), which picks the state from it: a3 with board 1
    // unsolved, a4 with it solved.
    void toBoard(bool firstSolved) {
        M::setFlag(record.OpenArr, 8, true);
        record.greenround_hitted = true;
        record.SwapDone = firstSolved;
        open();
    }
};

// The rule tables are data: each rule must be one hop of the one flower onto a neighbouring tile.
TEST_F(TileSwapTest, EveryRuleTakesTheFlowerOffItsCellOntoANeighbour) {
    for (const ts::Board* b : {&ts::board1(), &ts::board2()}) {
        for (std::size_t k = 0; k < b->rules.size(); ++k) {
            const ts::Rule& r = b->rules[k];
            SCOPED_TRACE(std::string(b->label) + " rule " + std::to_string(k + 1));
            ASSERT_EQ(r.becomes.size(), 2u);
            const ts::Condition* off = nullptr;
            for (const ts::Condition& c : r.becomes)
                if (c.cell == r.flowerOn) off = &c;
            ASSERT_TRUE(off);
            const ts::Condition& onto = r.becomes[0].cell == r.flowerOn ? r.becomes[1] : r.becomes[0];
            EXPECT_LE(off->frame, ts::kPieces) << "the flower leaves its cell";
            EXPECT_GT(onto.frame, ts::kPieces);
            EXPECT_LT(onto.frame, ts::kEmpty);
            // Cells count from 1 and the list from 0, so a flower on r4 reads entry 3.
            const auto& next = b->neighbours[static_cast<std::size_t>(r.flowerOn - 1)];
            EXPECT_NE(std::find(next.begin(), next.end(), onto.cell), next.end()) << "onto a neighbour";
        }
    }
}

TEST_F(TileSwapTest, AtBothStartLayoutsNoFlowerRuleApplies) {
    // The flags record which one-shot rules are spent, one for board 1 and two for board 2, none
    // of them spent yet.
    EXPECT_FALSE(ts::applicableRule(ts::board1(), ts::board1().start, {false}));
    EXPECT_FALSE(ts::applicableRule(ts::board2(), ts::board2().start, {false, false}));
    toBoard(false);
    EXPECT_FALSE(part("r7/bb")->hasHandlers(PointerKind::Tap)) << "the flower waits for a first slide";
}

TEST_F(TileSwapTest, OnBoardOneTheFlowerFirstHopsBackToR4AndOnlyThenToThePot) {
    const ts::Board& b = ts::board1();
    ts::Layout l = {1, 2, 9, 5, ts::kEmpty, 4, 6};
    ts::OneShots used{false};
    // The flower on r3 shows as 9, piece 3 plus 6. It hops to r4 (5 becomes 11), then back, which
    // restores the very layout it began with. From there it now goes to r1 (1 becomes 7), because
    // the rule to r4 is spent; without the used flag it would keep swinging between r3 and r4.
    const std::vector<ts::Layout> expected = {
        {1, 2, 3, 11, ts::kEmpty, 4, 6}, {1, 2, 9, 5, ts::kEmpty, 4, 6}, {7, 2, 3, 5, ts::kEmpty, 4, 6}};
    for (const ts::Layout& next : expected) {
        const ts::Rule* r = ts::applicableRule(b, l, used);
        ASSERT_TRUE(r);
        ts::apply(*r, l, used);
        EXPECT_EQ(l, next);
    }
    EXPECT_TRUE(ts::won(b, l));
}

TEST_F(TileSwapTest, TheDoorOpensOnceAndStaysOpen) {
    open();
    EXPECT_EQ(state(), "1");
    select(kGreenRound);
    ASSERT_TRUE(tap("open8door"));
    EXPECT_FALSE(selected(kGreenRound)) << "opening deselects";
    EXPECT_EQ(state(), "a2");
    EXPECT_TRUE(M::isTrue(record.OpenArr, 8));
    open();
    EXPECT_EQ(state(), "a2");
    EXPECT_EQ(frames("c", 13), ts::doorOpenStills());
    EXPECT_EQ(part("ncNew")->alpha(), 0);
}

TEST_F(TileSwapTest, TheSlotTakesOnlyTheGreenRoundSelected) {
    M::setFlag(record.OpenArr, 8, true);
    // 0 stands for nothing selected, 38 for a wrong item. The cabinet is opened again for each, so
    // the second case can't lean on the first.
    for (int selectedItem : {0, 38}) {
        SCOPED_TRACE(selectedItem);
        open();
        if (selectedItem) select(selectedItem);
        tap("box1");
        EXPECT_FALSE(record.greenround_hitted);
        EXPECT_TRUE(armed("box1"));
        EXPECT_EQ(state(), "a2");
    }
    select(kGreenRound);
    bar.lastTapped = kGreenRound;
    ASSERT_TRUE(tap("box1"));
    EXPECT_TRUE(record.greenround_hitted);
    EXPECT_EQ(bar.used, std::vector<int>{kGreenRound});
    EXPECT_FALSE(armed("box1"));
    EXPECT_TRUE(stage.inputLocked()) << "the round fades in with input off";
    stage.advance(kRoundFadeMs);
    EXPECT_EQ(state(), "a3");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_EQ(board(7), ts::board1().start);
    EXPECT_EQ(frames("d", 6), ts::board2Stills());
}

TEST_F(TileSwapTest, BoardOneIsSolvedFromItsStartAndOpensBoardTwo) {
    toBoard(false);
    ASSERT_EQ(state(), "a3");
    play(kSolution1, ts::board1());
    EXPECT_TRUE(record.SwapDone);
    EXPECT_EQ(board(7)[1], ts::kFlowerOnPot) << "the pot slid into r2";
    EXPECT_FALSE(dragHandlers());
    EXPECT_TRUE(stage.inputLocked());
    stage.advance(ts::board1().toNextMs);
    EXPECT_EQ(state(), "a4");
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_EQ(board(6), ts::board2().start);
    EXPECT_TRUE(arrows.downArrowShown) << "the close-up can be left in every state";
}

TEST_F(TileSwapTest, BoardTwoIsSolvedFromItsStart) {
    toBoard(true);
    ASSERT_EQ(state(), "a4");
    play(kSolution2, ts::board2());
    EXPECT_TRUE(record.Swap_Done);
    // play() has already waited out the last glow, so this counts the pause from its end and pins
    // it to the millisecond.
    stage.advance(ts::board2().toNextMs - 1);
    EXPECT_EQ(state(), "a4");
    stage.advance(1);
    EXPECT_EQ(state(), "a5");
    EXPECT_FALSE(stage.inputLocked());
    open();
    EXPECT_EQ(state(), "a5");
}

TEST_F(TileSwapTest, OneDragPushesATileOnAndBackWhileWrongMovesSlideNothing) {
    toBoard(false);
    const ts::Layout start = ts::board1().start;
    slide(4, 2);  // the empty cell
    slide(1, 2);  // a full neighbour
    EXPECT_EQ(board(7), start);
    stage.pointerDown(at(5));
    stage.pointerMove(at(4));
    ts::Layout slid = start;
    std::swap(slid[3], slid[4]);
    EXPECT_EQ(board(7), slid);
    stage.pointerMove(at(5));
    EXPECT_EQ(board(7), start) << "back over its drop area, the same tile slides back";
    stage.pointerUp(at(5));
    EXPECT_FALSE(dragHandlers());
}

TEST_F(TileSwapTest, ClosingMidDragAndReopeningLeavesNoHandlerAndRestartsTheBoard) {
    toBoard(false);
    stage.pointerDown(at(5));
    stage.pointerMove(at(4));
    ASSERT_TRUE(dragHandlers());
    // hide() takes the cabinet away with no pointer release, so its closing has to remove the
    // handlers. The half-played layout isn't kept.
    hide();
    EXPECT_FALSE(dragHandlers());
    open();
    EXPECT_EQ(board(7), ts::board1().start);
}

TEST_F(TileSwapTest, TheFlowerGlowsGreenAndStopsOnlyTheCabinetsTweens) {
    toBoard(false);
    // The first five steps bring the flower to r4 and piece 4 below it to r6.
    play({kSolution1.begin(), kSolution1.begin() + 5}, ts::board1());
    Clip& other = *bar.icon(1);
    TweenSpec fade;
    fade.alpha = 0;
    // This fade on a bar icon runs 2000 ms, the sum of the three advances below (600 + 700 + 700).
    // The flower is done by 1300 ms, and if its end stopped the tweens of the whole stage, the
    // icon would stay partly faded.
    stage.tweens().to(other, 2, fade, stage.nowMs());
    Point p = part("r4/bb")->localToGlobal({0, 0});
    stage.pointerDown(p);
    stage.pointerUp(p);
    EXPECT_TRUE(stage.inputLocked());
    stage.advance(600);
    ASSERT_TRUE(part("r4/bb")->glow());
    EXPECT_EQ(part("r4/bb")->glow()->color, 0x91e600u);
    stage.advance(700);
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_EQ(board(7)[5], 4 + ts::kFlower) << "the flower hopped down to r6";
    stage.advance(700);
    EXPECT_EQ(other.alpha(), 0) << "an unrelated fade still reaches its end";
}

}  // namespace
