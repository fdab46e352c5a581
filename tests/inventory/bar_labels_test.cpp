// Beside the bar: the selected item's name for two seconds, the page indicator, and the mouse wheel.
#include <set>
#include <string_view>

#include "inventory/inventory_fixture.hpp"
#include "puzzles/framework/catalogue_items.hpp"

namespace lv::test {
namespace {

// Must outlast a page scroll, which holds input while it runs; a press or notch sent sooner would
// be ignored.
constexpr double kScrollMs = 600;
constexpr Point kOverTheBar{40, 240};

class BarLabels : public InventoryTest {
protected:
    Clip* tag() { return find("pannals/nameTag"); }
    // Reads the text whether or not the tag is visible, so tests check nameShown() as well.
    std::string name() { return tag()->child("label")->text(); }
    bool nameShown() { return tag()->visible(); }
    std::string page() { return find("pannals/pageText")->text(); }
    // 0 on the first page and 347 less for each page further down, so the fifth stands at -1388.
    double stripY() { return bar().content()->y(); }
};

TEST_F(BarLabels, TheSelectedItemsNameShowsBesideItsSlotForTwoSeconds) {
    give(9);
    give(11);
    EXPECT_FALSE(nameShown());
    tapIcon(9);
    ASSERT_TRUE(nameShown());
    EXPECT_EQ(name(), "Iron nail");
    EXPECT_DOUBLE_EQ(tag()->y(), icon(9)->y()) << "level with the item's slot";
    h->wait(1900);
    EXPECT_TRUE(nameShown());
    // 1900 + 150 = 2050 ms, just past the two seconds.
    h->wait(150);
    EXPECT_FALSE(nameShown());
}

TEST_F(BarLabels, ANewSelectionShowsItsNameForTwoSecondsOfItsOwn) {
    give(9);
    give(11);
    tapIcon(9);
    h->wait(1500);
    tapIcon(11);
    EXPECT_EQ(name(), "Green gem");
    // 2500 ms after the first selection but 1000 ms after the second, so a hide left over from the
    // first would show up here. The next wait brings the second to 2100 ms.
    h->wait(1000);
    EXPECT_TRUE(nameShown()) << "the first name's end does not cut the second short";
    h->wait(1100);
    EXPECT_FALSE(nameShown());
}

TEST_F(BarLabels, ACombinationNamesWhatItMade) {
    give(3);
    give(4);
    tapIcon(3);
    tapIcon(4);
    EXPECT_TRUE(nameShown());
    EXPECT_EQ(name(), "Bolt cutter");
}

TEST_F(BarLabels, DeselectingOrScrollingTakesTheNameAwayAtOnce) {
    for (int n = 1; n <= 6; ++n) give(n);
    tapIcon(6);
    // A second tap on the selected icon deselects it.
    tapIcon(6);
    EXPECT_FALSE(nameShown());
    tapIcon(6);
    tap("pannals/Up_Arr");
    EXPECT_FALSE(nameShown());
}

TEST_F(BarLabels, TheNameTagTakesNoTaps) {
    give(9);
    tapIcon(9);
    ASSERT_TRUE(nameShown());
    Point onTag = tag()->localToGlobal({100, 0});
    // Walks up from the clip that was hit, since a hit on the label inside the tag would count as
    // a hit on the tag. With nothing hit the loop does not run.
    for (Clip* c = h->stage().hitTarget(onTag); c; c = c->parent()) EXPECT_NE(c, tag());
}

TEST_F(BarLabels, EveryItemHasAShortNameOfItsOwnThatFitsTheTag) {
    std::set<std::string_view> seen;
    TextStyle natural = tag()->child("label")->textStyle();
    const double room = natural.width;
    // The tag's width is saved in `room` before it is cleared, because the same style then goes to
    // measureText without that limit.
    natural.width = 0;
    for (const catalogue::Item& item : catalogue::items()) {
        SCOPED_TRACE(item.number);
        EXPECT_FALSE(item.shown.empty());
        EXPECT_LE(item.shown.size(), catalogue::kShownLength);
        // insert reports false in `second` when the name is already in the set.
        EXPECT_TRUE(seen.insert(item.shown).second) << item.shown << " twice";
        EXPECT_LE(h->stage().measureText(std::string(item.shown), natural).w, room) << item.shown;
    }
}

struct PageCase {
    const char* name;
    int held;
    int pagesOn;  // presses of the arrow that shows further down
    const char* shown;
};
class PageIndicator : public BarLabels, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageIndicator, ThePageShownOfThePagesHeld) {
    for (int n = 1; n <= GetParam().held; ++n) give(n);
    for (int k = 0; k < GetParam().pagesOn; ++k) {
        tap("pannals/Up_Arr");
        h->wait(kScrollMs);
    }
    EXPECT_EQ(page(), GetParam().shown);
}

// A page holds five items, so 5 give one page, 6 give two and 25 give five; an empty bar still
// counts as one. Scrolling past the held items raises the total to the page shown: 3 items and two
// presses read "3 / 3".
INSTANTIATE_TEST_SUITE_P(Bar, PageIndicator, ::testing::Values(
    PageCase{"nothingHeld", 0, 0, "1 / 1"},
    PageCase{"aFullPage", 5, 0, "1 / 1"},
    PageCase{"oneMore", 6, 0, "1 / 2"},
    PageCase{"onTheSecond", 6, 1, "2 / 2"},
    PageCase{"theMiddleOfThree", 12, 1, "2 / 3"},
    PageCase{"anEmptyPageCountsWhileShown", 3, 2, "3 / 3"},
    PageCase{"theLast", 25, 4, "5 / 5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarLabels, ThePageFollowsAPickupHomeAndAnItemUsedUp) {
    for (int n = 1; n <= 6; ++n) give(n);
    tap("pannals/Up_Arr");
    h->wait(kScrollMs);
    pickUp(9);
    // Seven items still need two pages, and the pickup has brought the first one back. Using up 9
    // and 6 leaves five, which fit on one.
    EXPECT_EQ(page(), "1 / 2");
    tapIcon(9);
    game().inventory().coomonremo();
    tapIcon(6);
    game().inventory().coomonremo();
    EXPECT_EQ(page(), "1 / 1");
}

struct WheelCase {
    const char* name;
    std::vector<int> turns;  // notches per turn, toward the player when positive
    double stripY;
};
class Wheel : public BarLabels, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(Wheel, ANotchIsAPressOfTheArrowThatWay) {
    // Twelve items fill three pages, yet the strip goes on to the fifth, at 4 * -347 = -1388; the
    // last two of six turns change nothing.
    for (int n = 1; n <= 12; ++n) give(n);
    for (int notches : GetParam().turns) {
        h->wheel(kOverTheBar, notches);
        h->wait(kScrollMs);
    }
    EXPECT_DOUBLE_EQ(stripY(), GetParam().stripY);
    EXPECT_FALSE(h->stage().inputLocked());
}

INSTANTIATE_TEST_SUITE_P(Bar, Wheel, ::testing::Values(
    WheelCase{"awayAtTheTopDoesNothing", {-1}, 0},
    WheelCase{"onePage", {1}, -347},
    WheelCase{"andBack", {1, -1}, 0},
    // The scroll holds input as an arrow's does: the notches behind the first find it held.
    WheelCase{"aFlungTurnIsOnePage", {3}, -347},
    WheelCase{"pastTheLastPageDoesNothing", {1, 1, 1, 1, 1, 1}, -1388}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarLabels, TheWheelDoesNothingUnderTheInputLockNorOverTheRoom) {
    for (int n = 1; n <= 6; ++n) give(n);
    // Starts a pickup and leaves it unfinished, so its lock is still held 300 ms later when the
    // wheel turns.
    game().inventory().subtakeInv(9);
    h->wait(300);
    ASSERT_TRUE(h->stage().inputLocked());
    h->wheel(kOverTheBar, 1);
    h->wait(kPickupMs);
    EXPECT_DOUBLE_EQ(stripY(), 0);
    h->wheel({450, 420}, 1);
    h->wait(kScrollMs);
    EXPECT_DOUBLE_EQ(stripY(), 0);
    // The same turn now scrolls, which shows that the lock and the pointer's place, not a dead
    // wheel, kept the strip at 0 before.
    h->wheel(kOverTheBar, 1);
    h->wait(kScrollMs);
    EXPECT_DOUBLE_EQ(stripY(), -347);
    EXPECT_EQ(page(), "2 / 2");
}

}  // namespace
}  // namespace lv::test
