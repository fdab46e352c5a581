// The path cabinet on a bare stage: its door, the arrows the piece may follow, a move sliding one
// cell with input off, the win after the book's ten moves with the page read, a wrong move spoiling
// the visit, and the two rewards.
#include <algorithm>
#include <string>
#include <vector>

#include "minigame_fixture.hpp"
#include "puzzles/minigames/path_cabinet_clip.hpp"
#include "puzzles/minigames/path_cabinet_grid.hpp"

using namespace lv;
using namespace lv::test;

namespace {

using M = MyVar;
namespace pc = path_cabinet;
using A = pc::Arrow;
constexpr double kSlideMs = 500, kToOpenMs = 500;
// From cell 20 the moves lead to 25, 24, 19, 14, 13, 12, 11, 6, 11 and 16. Cell 11 is entered
// twice, so the path cannot be told from the set of cells visited.
const std::vector<A> kBookPath = {A::Down, A::Left, A::Up, A::Up, A::Left, A::Left, A::Left, A::Up, A::Down, A::Down};

class PathCabinetTest : public MinigameTest {
protected:
    FakePuzzleHost& shared = minigameHost.puzzles;

    void SetUp() override {
        MinigameTest::SetUp();
        // A cell shows the piece on frame 1 and is empty on frame 2, which is what piece() goes
        // by.
        library.addSymbol(symbolDef("Cell", 2, {}));
        library.addSymbol(symbolDef("Arrows", 1,
                                    {place("Part", "a1", 1, 1), place("Part", "a2", 1, 1), place("Part", "a3", 1, 1),
                                     place("Part", "a4", 1, 1)}));
        std::vector<Placement> layers{place("Part", "door1", 1, 1)};
        // Five cells make a row, 48 apart, and numbering starts at 1, hence n - 1. Cell 20 gives
        // 19 % 5 = 4 and 19 / 5 = 3, so it lies at 192, 144.
        for (int n = 1; n <= pc::kCells; ++n)
            layers.push_back(place("Cell", "m" + std::to_string(n), 2, 2, 48.0 * ((n - 1) % 5), 48.0 * ((n - 1) / 5)));
        layers.push_back(place("Arrows", "mc", 2, 2));
        layers.push_back(place("Part", "slide1", 3, 3));
        layers.push_back(place("Part", "icon3", 3, 3));
        library.addSymbol(symbolDef("Symbol70copy_632", 3, layers, {{"a2", 2}, {"a3", 3}}));
    }

    // A new visit: a close-up left with input off gives it back just after.
    Clip* open() {
        hide();
        stage.advance(1);
        return show("Symbol70copy_632");
    }
    void openBoard() {
        open();
        tap("door1");
        ASSERT_EQ(lock()->currentLabel(), "a2");
    }
    std::string cell(int n) { return "m" + std::to_string(n); }
    // An arrow's enum value is the number in its name: Down is 3, so its path is mc/a3.
    std::string arrow(A a) { return "mc/a" + std::to_string(static_cast<int>(a)); }
    int piece() {
        for (int n = 1; n <= pc::kCells; ++n)
            if (part(cell(n))->currentFrame() == 1) return n;
        // 0 is no cell's number, so it can stand for a board without the piece.
        return 0;
    }
    std::vector<A> arrowsShown() {
        std::vector<A> shown;
        // Arrows are collected in this fixed order, and expected lists must follow it: at the
        // start cell that is Up, Down, Left. One that is visible but not armed does not count.
        for (A a : {A::Up, A::Right, A::Down, A::Left})
            if (part(arrow(a))->visible() && armed(arrow(a))) shown.push_back(a);
        return shown;
    }
    bool step(A a) {
        // The arrows come up when the piece is tapped, so that tap goes first. The piece is looked
        // up afresh because the step before has moved it. The slide is then run to its end, since
        // input is off meanwhile.
        tap(cell(piece()));
        const bool moved = tap(arrow(a));
        stage.advance(kSlideMs);
        return moved;
    }
    void walk(const std::vector<A>& arrows) {
        for (A a : arrows) EXPECT_TRUE(step(a));
    }
};

TEST_F(PathCabinetTest, EachCellStepsOnlyToTheNeighboursTheBoardHas) {
    struct Case {
        int cell;
        std::vector<int> to;
        std::vector<A> arrows;
    };
    // The neighbours are n - 5, n - 1, n + 1 and n + 5 where the board has them, and their order
    // is compared too. Cell 20 ends its row, so it has no 21. The numbers 0 and 26 lie just
    // outside the board and give nothing.
    const std::vector<Case> table = {
        {1, {2, 6}, {A::Right, A::Down}},
        {25, {20, 24}, {A::Up, A::Left}},
        {20, {15, 19, 25}, {A::Up, A::Left, A::Down}},
        {3, {2, 4, 8}, {A::Left, A::Right, A::Down}},
        {13, {8, 12, 14, 18}, {A::Up, A::Left, A::Right, A::Down}},
        {0, {}, {}},
        {26, {}, {}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.cell);
        std::vector<int> to;
        std::vector<A> arrows;
        for (const pc::Step& s : pc::nextArr(c.cell)) {
            to.push_back(s.cell);
            arrows.push_back(s.arrow);
        }
        EXPECT_EQ(to, c.to);
        EXPECT_EQ(arrows, c.arrows);
    }
}

TEST_F(PathCabinetTest, TheDoorOpensOnThePieceAtItsStartAndOnlyThePieceBringsUpArrows) {
    open();
    // An item is selected beforehand so that its loss can be seen when the door opens.
    select(5);
    ASSERT_TRUE(tap("door1"));
    EXPECT_FALSE(selected(5)) << "opening the door deselects";
    EXPECT_EQ(piece(), pc::kStart);
    EXPECT_TRUE(arrowsShown().empty());

    tap(cell(pc::kStart));
    EXPECT_EQ(arrowsShown(), (std::vector<A>{A::Up, A::Down, A::Left}));
    EXPECT_EQ(part("mc")->x(), part(cell(pc::kStart))->x());
    EXPECT_EQ(part("mc")->y(), part(cell(pc::kStart))->y());
    // The glow is optional, so this stops the test before an empty one is read on the next line.
    ASSERT_TRUE(part(arrow(A::Up))->glow());
    EXPECT_EQ(part(arrow(A::Up))->glow()->color, 0xFFFFFFu);

    tap(cell(1));
    EXPECT_TRUE(arrowsShown().empty()) << "a tap on an empty cell puts the arrows away";
    EXPECT_FALSE(part(arrow(A::Up))->glow());
    EXPECT_EQ(piece(), pc::kStart);
}

TEST_F(PathCabinetTest, AMoveSlidesThePieceOneCellWithInputOff) {
    openBoard();
    // The slide moves the cell's own clip, so its drawn position is kept to check that it returns
    // there once cell 19 has taken over the piece.
    const double homeX = part(cell(pc::kStart))->x();
    tap(cell(pc::kStart));
    ASSERT_TRUE(tap(arrow(A::Left)));
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_TRUE(arrowsShown().empty());
    stage.advance(kSlideMs / 2);
    EXPECT_LT(part(cell(pc::kStart))->x(), homeX) << "the piece is on its way";
    stage.advance(kSlideMs / 2);
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_EQ(piece(), 19);
    EXPECT_EQ(part(cell(pc::kStart))->x(), homeX) << "every cell is back where it is drawn";
    EXPECT_EQ(part(cell(pc::kStart))->currentFrame(), 2);
}

TEST_F(PathCabinetTest, TheBooksTenMovesOpenTheCabinetOnlyWithThePageRead) {
    struct Case {
        const char* name;
        bool clueBefore;
        std::vector<A> more;  // moves after the ten, the page read meanwhile
        bool opens;
    };
    // The last case walks the ten moves with the page unread, then reads it and makes an eleventh,
    // Up from 16 to 11. That move wins, so the ten still count afterwards.
    const std::vector<Case> table = {
        {"page read", true, {}, true},
        {"page not read", false, {}, false},
        {"page read after the ten", false, {A::Up}, true},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        record = MyVar{};  // a new game for each case
        record.BookClue = c.clueBefore;
        openBoard();
        walk(kBookPath);
        EXPECT_EQ(piece(), 16) << "the path doubles back through cell 6";
        // This is set in the second case too, where no move follows: reading the page does not
        // open the cabinet by itself.
        record.BookClue = true;
        walk(c.more);
        EXPECT_EQ(record.BookDone, c.opens);
        if (!c.opens) continue;
        EXPECT_TRUE(stage.inputLocked());
        EXPECT_FALSE(armed(cell(piece())));
        stage.advance(kToOpenMs);
        EXPECT_EQ(lock()->currentLabel(), "a3");
        EXPECT_FALSE(stage.inputLocked());
    }
}

TEST_F(PathCabinetTest, AWrongMoveSpoilsTheWalkUntilTheBoardIsEnteredAgain) {
    record.BookClue = true;
    openBoard();
    // Up to 15 and Down to 20 leaves the piece where it began, yet the ten moves that follow do
    // not win. The moves made are what count, not the cell the walk starts from.
    walk({A::Up, A::Down});  // off the path and back to the start
    walk(kBookPath);
    EXPECT_EQ(piece(), 16) << "a wrong move is made all the same";
    EXPECT_FALSE(record.BookDone);

    openBoard();
    EXPECT_EQ(piece(), pc::kStart) << "a new visit starts afresh";
    walk(kBookPath);
    EXPECT_TRUE(record.BookDone);
}

TEST_F(PathCabinetTest, TakingBothRewardsInEitherOrderFinishesTheHotspot) {
    struct Case {
        std::vector<const char*> order;
        int iconsHeld;  // icons of item 40 in the bar before
    };
    // The third case starts with two icons held, so taking icon3 raises the count to 3 instead of
    // bringing in the first one.
    for (const Case& c : std::vector<Case>{{{"slide1", "icon3"}, 0}, {{"icon3", "slide1"}, 0}, {{"icon3", "slide1"}, 2}}) {
        SCOPED_TRACE(std::string(c.order[0]) + " first, icons held " + std::to_string(c.iconsHeld));
        record = MyVar{};  // a new game for each case
        bar.taken.clear();
        bar.takenAgain.clear();
        bar.countRefreshes = 0;
        record.BookDone = true;
        record.IconCount = c.iconsHeld;
        open();
        EXPECT_EQ(lock()->currentLabel(), "a3") << "solved, it opens straight away";
        EXPECT_TRUE(tap(c.order[0]));
        EXPECT_FALSE(M::isTrue(record.FrmArr, 33));
        EXPECT_TRUE(tap(c.order[1]));
        EXPECT_TRUE(M::isTrue(record.FrmArr, 33));
        EXPECT_EQ(record.slide1Num, 1);
        EXPECT_TRUE(M::isTrue(record.IconTakeArr, 3));
        EXPECT_EQ(record.IconCount, c.iconsHeld + 1);
        // The first icon arrives in bar.taken as item 40 and refreshes the count once. With icons
        // already held it goes to bar.takenAgain instead, with no refresh.
        const bool first = c.iconsHeld == 0;
        const std::vector<int> flown = first ? std::vector<int>{23, 40} : std::vector<int>{23};
        const std::vector<int> counted = first ? std::vector<int>{} : std::vector<int>{40};
        // The rewards are taken in a different order from case to case, so the list is sorted
        // before it is compared.
        std::sort(bar.taken.begin(), bar.taken.end());
        EXPECT_EQ(bar.taken, flown) << "the slide and the first icon fly in";
        EXPECT_EQ(bar.takenAgain, counted);
        EXPECT_EQ(bar.countRefreshes, first ? 1 : 0);

        // On a later visit the solved cabinet must not offer either reward again.
        open();
        EXPECT_FALSE(part("slide1")->visible());
        EXPECT_FALSE(part("icon3")->visible());
    }
}

}  // namespace
