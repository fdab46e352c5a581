// The bar: pickup order and layout, scrolling, the count label of item 40, the input lock during a
// pickup, the layout after Continue, and the developer command give.
#include "inventory/inventory_fixture.hpp"

namespace lv::test {
namespace {

// One move in a pickup case. Take runs a pickup to its end; UseUp selects the item and has the
// game remove it from the bar.
struct Step {
    enum Kind { Take, UseUp } kind;
    int item;
};
struct OrderCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<int> order;  // newest first
};

class PickupOrder : public InventoryTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(PickupOrder, NewestFirstAndEveryIconOnItsSlot) {
    for (const Step& s : GetParam().steps) {
        if (s.kind == Step::Take) {
            pickUp(s.item);
        } else {
            tapIcon(s.item);
            game().inventory().coomonremo();
        }
    }
    EXPECT_EQ(held(), GetParam().order);
    expectLaidOut();
    for (const Step& s : GetParam().steps)
        if (s.kind == Step::UseUp) {
            EXPECT_EQ(icon(s.item)->x(), 1500) << "a used item's icon is parked";
        }
}

// In useTheNewest, taking 9 and 11 gives {11, 9}, using 11 leaves {9}, and taking 12 puts it in
// front: {12, 9}. A page has five slots, so the sixth item in sixPushesAPageDown moves item 1 to
// the next page.
INSTANTIATE_TEST_SUITE_P(Bar, PickupOrder, ::testing::Values(
    OrderCase{"one", {{Step::Take, 9}}, {9}},
    OrderCase{"three", {{Step::Take, 9}, {Step::Take, 11}, {Step::Take, 1}}, {1, 11, 9}},
    OrderCase{"sixPushesAPageDown", {{Step::Take, 1}, {Step::Take, 2}, {Step::Take, 3}, {Step::Take, 4}, {Step::Take, 6}, {Step::Take, 8}},
              {8, 6, 4, 3, 2, 1}},
    OrderCase{"useTheMiddleClosesTheGap", {{Step::Take, 9}, {Step::Take, 11}, {Step::Take, 1}, {Step::UseUp, 11}}, {1, 9}},
    OrderCase{"useTheNewest", {{Step::Take, 9}, {Step::Take, 11}, {Step::UseUp, 11}, {Step::Take, 12}}, {12, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryTest, ThePictureLandsOnSlotZeroAndTheLockHoldsUntilTheBounceEnds) {
    pickUp(9);
    game().inventory().subtakeInv(11);
    // Taps during the whole flight and the landing bounce go nowhere: the pickup holds the lock
    // from its start to the end of the bounce, also after the picture has landed (1100 ms).
    for (double at : {0.0, 250.0, 500.0, 750.0, 1000.0, 1250.0, 1500.0}) {
        h->wait(at == 0 ? 0 : 250);
        EXPECT_TRUE(h->stage().inputLocked()) << "at " << at << " ms";
        EXPECT_FALSE(canTap(iconPath(9))) << "at " << at << " ms";
    }
    h->wait(kPickupMs - 1500);
    EXPECT_FALSE(h->stage().inputLocked());
    EXPECT_EQ(find("called")->x(), -500);
    EXPECT_EQ(find("drops")->x(), -500);
    EXPECT_DOUBLE_EQ(icon(11)->scaleX(), 1);
    EXPECT_EQ(game().inventory().held().zm, 0) << "the next pickup starts from zero";
    EXPECT_EQ(held(), (std::vector<int>{11, 9}));
    expectLaidOut();
}

// The flight goes on only once both opening tweens have ended, each counted as it ends: with either
// layer held still, the other's end is counted alone and the backdrop waits.
class OpeningJoin : public InventoryTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OpeningJoin, TheBackdropWaitsForBothOpeningTweens) {
    Clip* drops = find("drops");
    Clip* held = find(GetParam());
    game().inventory().subtakeInv(9);
    h->stage().pause(*held);
    h->wait(400);
    EXPECT_EQ(game().inventory().held().zm, 1) << "only the other layer's tween has ended";
    EXPECT_DOUBLE_EQ(drops->scaleX(), 1.2) << "no bounce before both have ended";
    h->stage().resume(*held);
    h->wait(350);
    EXPECT_EQ(game().inventory().held().zm, 0) << "both ended: counted and reset for the next pickup";
    EXPECT_LT(drops->scaleX(), 1.2) << "the backdrop bounces";
    h->wait(kPickupMs);
    EXPECT_EQ(find("called")->x(), -500);
    EXPECT_EQ(game().inventory().held().zm, 0);
    EXPECT_FALSE(h->stage().inputLocked());
}

INSTANTIATE_TEST_SUITE_P(Bar, OpeningJoin, ::testing::Values("called", "drops"));

// As three coins taken one after another as fast as the lock lets a finger: each pickup starts
// from a counter at zero and the last one leaves the bar laid out and free.
TEST_F(InventoryTest, PickupsStartedBackToBackLeaveTheCounterAtZeroAndInputFree) {
    game().inventory().subtakeInv(32);
    h->wait(1200);  // the first picture has landed, its bounce runs
    game().inventory().subtakeInv(33);
    h->wait(450);   // the first bounce has ended, the second opening runs
    game().inventory().subtakeInv(34);
    h->wait(kPickupMs);
    EXPECT_EQ(game().inventory().held().zm, 0);
    EXPECT_EQ(held(), (std::vector<int>{34, 33, 32}));
    expectLaidOut();
    EXPECT_EQ(find("called")->x(), -500);
    EXPECT_EQ(find("drops")->x(), -500);
    EXPECT_FALSE(h->stage().inputLocked());
    game().inventory().subtakeInv(9);
    h->wait(kPickupMs);
    EXPECT_EQ(find("called")->x(), -500) << "the next pickup flies all the way";
    expectLaidOut();
}

// A press on an arrow after the picture has landed but before its bounce ends does nothing, and one
// just after the pickup turns a whole page: the strip never stops between two pages.
TEST_F(InventoryTest, ScrollPressesAroundTheEndOfAPickupLeaveTheStripOnAPage) {
    for (int n = 1; n <= 6; ++n) give(n);
    auto pressUp = [&] {
        Point p;
        std::string error;
        ASSERT_TRUE(h->tapPoint(find("pannals/Up_Arr"), &p, &error)) << error;
        h->stage().pointerDown(p);
        h->stage().pointerUp(p);
    };
    game().inventory().subtakeInv(9);
    h->wait(1200);
    pressUp();
    h->wait(420);  // the pickup has ended
    pressUp();
    h->wait(600);
    EXPECT_DOUBLE_EQ(bar().content()->y(), -347);
    tap("pannals/Down_Arr");
    h->wait(600);
    EXPECT_DOUBLE_EQ(bar().content()->y(), 0);
    for (std::size_t slot = 0; slot < 5; ++slot) EXPECT_TRUE(canTap(iconPath(held()[slot]))) << "slot " << slot;
}

TEST_F(InventoryTest, APickupWhileScrolledBringsTheFirstPageBack) {
    for (int n : {1, 2, 3, 4, 6, 8}) give(n);
    tap("pannals/Up_Arr");
    h->wait(600);
    ASSERT_DOUBLE_EQ(bar().content()->y(), -347);
    game().inventory().subtakeInv(9);
    h->wait(250);
    EXPECT_DOUBLE_EQ(bar().content()->y(), 0);
}

struct ScrollCase {
    const char* name;
    std::vector<const char*> presses;
    double stripY;
};
class Scrolling : public InventoryTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(Scrolling, PagesOf347UnitsBetweenTheEnds) {
    // Twelve items fill less than three pages, yet the strip goes on to -1388, which is four steps
    // of 347: the end is fixed and does not depend on how much is held.
    for (int n = 1; n <= 12; ++n) give(n);
    for (const char* arrow : GetParam().presses) {
        std::string path = std::string("pannals/") + arrow;
        std::string error;
        // The result is not checked, so a press that is refused does not end the case; the final
        // position decides.
        h->tapClip(path, &error);
        // Lets the scroll come to rest before the next press or the exact comparison below.
        h->wait(600);
    }
    EXPECT_DOUBLE_EQ(bar().content()->y(), GetParam().stripY);
    EXPECT_FALSE(h->stage().inputLocked());
}

INSTANTIATE_TEST_SUITE_P(Bar, Scrolling, ::testing::Values(
    ScrollCase{"downAtTheTopDoesNothing", {"Down_Arr"}, 0},
    ScrollCase{"onePage", {"Up_Arr"}, -347},
    ScrollCase{"andBack", {"Up_Arr", "Down_Arr"}, 0},
    ScrollCase{"toTheLastPage", {"Up_Arr", "Up_Arr", "Up_Arr", "Up_Arr"}, -1388},
    ScrollCase{"upAtTheLastPageDoesNothing", {"Up_Arr", "Up_Arr", "Up_Arr", "Up_Arr", "Up_Arr", "Up_Arr"}, -1388}),
    [](const auto& info) { return std::string(info.param.name); });

// The most items a player can hold at once is 16 (see docs/content.md); the reachable pages
// hold 25 slots, and the last of them can be scrolled into the bar's window and tapped.
TEST_F(InventoryTest, EverySlotOfTheReachablePagesCanBeScrolledToAndTapped) {
    for (int n = 1; n <= 25; ++n) give(n);
    for (int page = 0; page < 5; ++page) {
        // held() lists items in slot order, newest first, so the slot number is also the index
        // into it.
        for (int slot = page * 5; slot < page * 5 + 5; ++slot)
            EXPECT_TRUE(canTap(iconPath(held()[static_cast<std::size_t>(slot)]))) << "slot " << slot << " on page " << page;
        tap("pannals/Up_Arr");
        h->wait(600);
    }
}

TEST_F(InventoryTest, ScrollingDeselects) {
    give(9);
    tapIcon(9);
    tap("pannals/Up_Arr");
    EXPECT_FALSE(selected(9));
}

TEST_F(InventoryTest, TheCountLabelFollowsTheCountedItem) {
    auto label = [&] { return icon(40)->child("stext")->text(); };
    auto takeIcon = [&] {  // as the content takes one of the four icons
        bool first = record().IconCount <= 0;
        ++record().IconCount;
        first ? game().inventory().subtakeInv(40) : game().inventory().subtakeInv1(40);
        h->wait(kPickupMs);
    };
    auto placeIcon = [&] {  // as the slider box's sockets place one
        if (--record().IconCount <= 0) return game().inventory().IconTakeFun();
        game().inventory().ItextFun();
    };
    takeIcon();
    EXPECT_EQ(label(), "1");
    pickUp(9);
    takeIcon();
    EXPECT_EQ(label(), "2");
    EXPECT_EQ(held(), (std::vector<int>{9, 40})) << "another icon does not move the item";
    takeIcon();
    placeIcon();
    EXPECT_EQ(label(), "2");
    placeIcon();
    placeIcon();
    EXPECT_EQ(held(), (std::vector<int>{9}));
    EXPECT_EQ(icon(40)->x(), 1500);
    expectLaidOut();
}

TEST_F(InventoryTest, ARePickupBouncesWhateverHoldsSlotZero) {
    ++record().IconCount;
    pickUp(40);
    pickUp(9);
    ++record().IconCount;
    game().inventory().subtakeInv1(40);
    h->wait(850);
    EXPECT_LT(icon(9)->scaleX(), 1) << "the landing bounce is on item 9";
    h->wait(kPickupMs);
    EXPECT_DOUBLE_EQ(icon(9)->scaleX(), 1);
    EXPECT_FALSE(h->stage().inputLocked());
}

TEST_F(InventoryTest, AHomeAndContinueStandsEveryIconOnItsMarker) {
    for (int n : {9, 11, 1, 12, 2, 4}) pickUp(n);
    tapIcon(11);
    game().inventory().coomonremo();
    h->wait(1000);  // saved within a second
    std::vector<int> before = held();
    tap("menubtn");
    tap("menubg/hm_btn");
    ASSERT_EQ(label(), "playpage");
    tap("loadbtn");
    ASSERT_EQ(label(), "main");
    EXPECT_EQ(held(), before);
    expectLaidOut();
    EXPECT_TRUE(canTap(iconPath(before.front())));
}

TEST_F(InventoryTest, TakingAnItemIsSavedWithinASecond) {
    pickUp(9);
    h->wait(1000 - kPickupMs + 500);
    EXPECT_EQ(h->hooks().state()["array"], nlohmann::json::array({9}));
}

struct GiveCase {
    const char* name;
    std::vector<int> gives;
    bool lastOk;
    std::vector<int> order;
    const char* error;  // part of the refusal, when refused
};
class Give : public InventoryTest, public ::testing::WithParamInterface<GiveCase> {};

TEST_P(Give, AsAFinishedPickupOrAClearRefusal) {
    const GiveCase& c = GetParam();
    std::string error;
    bool ok = true;
    // Keeps only the last result, so a give refused earlier in the list shows up in the order
    // instead.
    for (int n : c.gives) ok = bar().give(n, &error);
    EXPECT_EQ(ok, c.lastOk);
    if (!ok) {
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    EXPECT_EQ(held(), c.order);
    expectLaidOut();
    // No time passes after the gives, so the bar must be laid out and unlocked at once, with no
    // flight to wait for.
    EXPECT_FALSE(h->stage().inputLocked());
}

// Item 40 may be given again while held and keeps its place, so 40, 9, 40 ends as {9, 40}; item 5
// is refused the second time. 0 and 42 lie just outside the range, and 41, its upper end, is
// accepted in newestFirst.
INSTANTIATE_TEST_SUITE_P(Bar, Give, ::testing::Values(
    GiveCase{"one", {5}, true, {5}, ""},
    GiveCase{"newestFirst", {5, 9, 41}, true, {41, 9, 5}, ""},
    GiveCase{"heldTwice", {5, 5}, false, {5}, "already held"},
    GiveCase{"theCountedItemAgain", {40, 9, 40}, true, {9, 40}, ""},
    GiveCase{"zero", {0}, false, {}, "1 to 41"},
    GiveCase{"beyond", {42}, false, {}, "1 to 41"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryTest, GiveCountsTheCountedItem) {
    give(40);
    give(40);
    EXPECT_EQ(record().IconCount, 2);
    EXPECT_EQ(icon(40)->child("stext")->text(), "2");
}

}  // namespace
}  // namespace lv::test
