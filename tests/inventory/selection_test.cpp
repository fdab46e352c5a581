// Selecting, combining, the examine panel and its pages, and the matching services' places.
#include <algorithm>

#include "inventory/inventory_fixture.hpp"

namespace lv::test {
namespace {

// A tap on the selected item clears it, and a tap on another item moves the selection, so at most
// one slot stays lit. The newest item goes to the front, which puts 11 under marker 1 and 9 under
// marker 2. Icon and marker are separate clips, so each step checks both.
TEST_F(InventoryTest, SelectDeselectAndSelectAnother) {
    for (int n : {9, 11, 12}) give(n);  // order 12, 11, 9
    tapIcon(11);
    EXPECT_TRUE(selected(11));
    EXPECT_EQ(markerFrame(1), 2);
    tapIcon(11);
    EXPECT_FALSE(selected(11));
    EXPECT_EQ(markerFrame(1), 1);
    tapIcon(11);
    tapIcon(9);
    EXPECT_FALSE(selected(11));
    EXPECT_EQ(markerFrame(1), 1);
    EXPECT_TRUE(selected(9));
    EXPECT_EQ(markerFrame(2), 2);
    // `ans` holds the number of the selected item, so it must have followed the selection from 11
    // to 9.
    EXPECT_EQ(game().inventory().held().ans, 9);
}

// Each step relies on the one before having dropped the selection. A tap on an item that is still
// selected would switch it off, and the next check would then pass for the wrong reason.
TEST_F(InventoryTest, NavigationOpeningAHotspotAndTheMenuDeselect) {
    give(9);
    tapIcon(9);
    tap("Clip1/mv1");
    EXPECT_FALSE(selected(9)) << "opening a close-up";
    tapIcon(9);
    tap("Down_btn");
    EXPECT_FALSE(selected(9)) << "closing it";
    tapIcon(9);
    tap("menubtn");
    EXPECT_FALSE(selected(9)) << "the menu";
}

// `select` is tapped first and `tapItem` second. `order` is the bar expected afterwards, read from
// slot 0, so it runs newest first, the reverse of `gives`.
struct JoinCase {
    const char* name;
    std::vector<int> gives;  // newest last
    int select, tapItem;
    std::vector<int> order;
    int stillSelected;  // 0: nothing
};
class Combining : public InventoryTest, public ::testing::WithParamInterface<JoinCase> {};

// Giving 9, 3, 11, 4 makes the bar 4, 11, 3, 9. Selecting 4 and tapping 3 uses up both and puts 5
// where 3 stood: 11, 5, 9. Tapping them the other way round puts 5 in the place of 4: 5, 11, 9.
TEST_P(Combining, InTheTappedItemsPlace) {
    const JoinCase& c = GetParam();
    for (int n : c.gives) give(n);
    tapIcon(c.select);
    tapIcon(c.tapItem);
    h->wait(600);  // the grow animation
    EXPECT_EQ(held(), c.order);
    expectLaidOut();
    // Goes through every item number and not just the held ones, so that neither a used-up part
    // nor the new item is left selected. `selected` dereferences the icon, so each number up to 41
    // needs its clip.
    for (int n = 1; n <= 41; ++n) EXPECT_EQ(selected(n), n == c.stillSelected) << "item " << n;
    // Also the slot the bar gave up: no empty slot stays lit.
    int lit = c.stillSelected ? static_cast<int>(std::find(c.order.begin(), c.order.end(), c.stillSelected) - c.order.begin()) : -1;
    // Counts the slots filled before the join. With four items given and three left, slot 3 is
    // checked too, and a `lit` of -1 matches no slot.
    for (int slot = 0; slot < static_cast<int>(c.gives.size()); ++slot)
        EXPECT_EQ(markerFrame(slot), slot == lit ? 2 : 1) << "slot " << slot;
    EXPECT_FALSE(h->stage().inputLocked());
}

// Three pairs join, each tried in both orders: 3 with 4 gives 5, 2 with 5 gives 7, and 18 with 19
// gives 20. In the last three rows the pair does not join, so the bar keeps its order and the
// second tap acts as a plain selection.
INSTANTIATE_TEST_SUITE_P(Bar, Combining, ::testing::Values(
    JoinCase{"fourThenThree", {9, 3, 11, 4}, 4, 3, {11, 5, 9}, 0},
    JoinCase{"threeThenFour", {9, 3, 11, 4}, 3, 4, {5, 11, 9}, 0},
    JoinCase{"fiveThenTwo", {5, 12, 2}, 5, 2, {7, 12}, 0},
    JoinCase{"twoThenFive", {5, 12, 2}, 2, 5, {12, 7}, 0},
    JoinCase{"sprayThenPowder", {18, 19}, 19, 18, {20}, 0},
    JoinCase{"powderThenSpray", {18, 19}, 18, 19, {20}, 0},
    JoinCase{"threeWithTwoOnlyMovesTheSelection", {2, 3}, 3, 2, {3, 2}, 2},
    JoinCase{"twoWithThreeOnlyMovesTheSelection", {2, 3}, 2, 3, {3, 2}, 3},
    JoinCase{"powderWithTheHalfCutter", {18, 4}, 4, 18, {4, 18}, 18}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryTest, ACombinedItemGrowsWithTheLockOn) {
    give(3);
    give(4);
    tapIcon(4);
    tapIcon(3);
    EXPECT_TRUE(h->stage().inputLocked());
    // Read without a wait after the tap, while item 5 is still growing. Its final scale of exactly
    // 1 is checked further down, once the animation is over.
    EXPECT_LT(icon(5)->scaleX(), 1);
    h->wait(500);
    EXPECT_DOUBLE_EQ(icon(5)->scaleX(), 1);
    EXPECT_DOUBLE_EQ(icon(5)->alpha(), 1);
    EXPECT_FALSE(h->stage().inputLocked());
    // Used-up parts keep their clips and are parked at x -500, so `icon(3)` and `icon(4)` can
    // still be asked for.
    EXPECT_EQ(icon(3)->x(), -500);
    EXPECT_EQ(icon(4)->x(), -500);
}

// `solved` names a flag to raise before the item is given, and `clue` one that opening the page
// must raise. Either may be null, which skips that step.
struct PageCase {
    const char* name;
    int item;
    bool MyVar::*solved;
    int frame;     // 0: the panel stays closed and the item is selected
    bool MyVar::*clue;
};
class Examining : public InventoryTest, public ::testing::WithParamInterface<PageCase> {};

// A closed panel rests on frame 1 at x 1000; an open one stands at x 0 on the frame of its page.
// With `BookDone` raised, item 21 no longer opens frame 3 but is selected like an ordinary item,
// which is the early return.
TEST_P(Examining, APaperOpensItsPageWhileItsLockIsUnsolved) {
    const PageCase& c = GetParam();
    if (c.solved) record().*c.solved = true;
    give(c.item);
    tapIcon(c.item);
    Clip* bb = icon(c.item)->child("bb");
    if (c.frame == 0) {
        EXPECT_EQ(panel()->currentFrame(), 1);
        EXPECT_EQ(panel()->x(), 1000);
        EXPECT_TRUE(selected(c.item));
        EXPECT_EQ(bb->currentFrame(), 1);
        return;
    }
    EXPECT_EQ(panel()->currentFrame(), c.frame);
    EXPECT_EQ(panel()->x(), 0);
    EXPECT_FALSE(selected(c.item)) << "a page to read is not a selection";
    EXPECT_EQ(markerFrame(0), 2) << "the slot keeps its light";
    EXPECT_EQ(bb->currentFrame(), 2);
    if (c.clue) {
        EXPECT_TRUE(record().*c.clue);
    }
    tap("panel/btn");
    EXPECT_EQ(panel()->currentFrame(), 1);
    EXPECT_EQ(panel()->x(), 1000);
    EXPECT_EQ(bb->currentFrame(), c.item == 13 ? 2 : 1) << "the note keeps its mark while the strip is in it";
}

INSTANTIATE_TEST_SUITE_P(Panel, Examining, ::testing::Values(
    PageCase{"note", 13, nullptr, 2, nullptr},
    PageCase{"book", 21, nullptr, 3, &MyVar::BookClue},
    PageCase{"bookSolved", 21, &MyVar::BookDone, 0, nullptr},
    PageCase{"flower1", 22, nullptr, 4, &MyVar::FlowerClue1},
    PageCase{"card", 27, nullptr, 5, &MyVar::CardClue},
    PageCase{"cardSolved", 27, &MyVar::CardDone, 0, nullptr},
    PageCase{"flower2", 28, nullptr, 6, &MyVar::FlowerClue2},
    PageCase{"flower3", 29, nullptr, 7, &MyVar::FlowerClue3},
    PageCase{"flowersSolved", 29, &MyVar::FlowerDone, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// While a page is open, a tap on a second paper only selects it: the panel stays on frame 4 and
// the clue of item 28 is not recorded. Closing the panel then clears the mark on 22, the paper
// whose page was open, although 28 is the selected one.
TEST_F(InventoryTest, AnOpenPageStaysWhileAnotherPaperIsTapped) {
    give(22);
    give(28);
    tapIcon(22);
    tapIcon(28);
    EXPECT_EQ(panel()->currentFrame(), 4);
    EXPECT_TRUE(selected(28));
    EXPECT_FALSE(record().FlowerClue2);
    tap("panel/btn");
    EXPECT_EQ(icon(22)->child("bb")->currentFrame(), 1);
}

TEST_F(InventoryTest, TakingTheStripSwapsTheNoteForItAndClosesThePanelAfterHalfASecond) {
    give(9);
    give(13);
    tapIcon(13);
    tap("panel/page/paper5");  // the tap itself lasts 50 ms
    EXPECT_TRUE(MyVar::isTrue(record().PaperTakeArr, 5));
    // The record and the bar change with the tap itself, well before the panel closes. The bar was
    // 13, 9; the note leaves and the strip, 41, goes to the front.
    EXPECT_EQ(held(), (std::vector<int>{41, 9}));
    EXPECT_EQ(icon(13)->x(), 1500);
    h->wait(400);
    EXPECT_EQ(panel()->currentFrame(), 2) << "still open at 450 ms";
    h->wait(100);
    EXPECT_EQ(panel()->currentFrame(), 1);
    EXPECT_EQ(panel()->x(), 1000);
    // The panel has let go of input, the pickup of the strip has not.
    for (double ms : {0.0, 100.0, 200.0}) {
        // The first pass waits for nothing, so the lock is sampled at 550, 650 and 750 ms.
        h->wait(ms == 0 ? 0 : 100);
        EXPECT_TRUE(h->stage().inputLocked()) << 550 + ms << " ms";
        EXPECT_FALSE(canTap("menubtn")) << 550 + ms << " ms";
    }
    // `expectLaidOut` compares exact positions, so the icons must have come to rest first.
    h->wait(kPickupMs);
    expectLaidOut();
    EXPECT_FALSE(h->stage().inputLocked());
}

TEST_F(InventoryTest, TheNoteOffersTheStripUntilItIsTaken) {
    give(13);
    tapIcon(13);
    EXPECT_TRUE(shown("panel/page/paper5"));
    tap("panel/btn");
    // Raises the flag by hand because tapping the strip would take the note out of the bar,
    // leaving nothing to open again. The panel is closed first, since a paper tapped while a page
    // is open does not open its own.
    MyVar::setFlag(record().PaperTakeArr, 5, true);
    tapIcon(13);
    EXPECT_EQ(panel()->currentFrame(), 2);
    EXPECT_FALSE(shown("panel/page/paper5"));
}

// The diamond holder and the door's strip frame act only in their own open close-up, which the
// rooms do not hold yet: anywhere else nothing changes.
TEST_F(InventoryTest, TheMatchingServicesDoNothingOutOfPlace) {
    for (int n : {8, 21}) give(n);
    for (int n : {8, 21}) {
        tapIcon(n);
        game().inventory().DiamondHitChkFun();
        game().inventory().PaperHitChkFun();
    }
    EXPECT_EQ(record().DiamondCount, 0);
    EXPECT_EQ(record().PaperCount, 0);
    EXPECT_FALSE(MyVar::isTrue(record().DiamondHitArr, 1));
    EXPECT_FALSE(MyVar::isTrue(record().PaperHitArr, 1));
    EXPECT_EQ(held(), (std::vector<int>{21, 8}));
}

TEST_F(InventoryTest, TheEscapeDisarmsTheItemsAndTheNavigation) {
    give(9);
    game().allremovedfuns();
    EXPECT_FALSE(canTap(iconPath(9)));
    EXPECT_FALSE(canTap("menubtn"));
}

}  // namespace
}  // namespace lv::test
