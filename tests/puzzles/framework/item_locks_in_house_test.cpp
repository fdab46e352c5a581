// Every item-use lock placed in the house, played from a new game the way a player reaches it:
// open the close-up, tap past its doors, use the item, then leave, come back and continue a saved
// game before taking what it gave.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/stage.hpp"
#include "state/record_field.hpp"
#include "state/views.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

constexpr int kWrongItem = 19;        // a plain item that opens nothing of these
constexpr double kRevealMs = 2000;    // longer than any reveal with its pause or played opening
constexpr double kLandedMs = 1200;    // its picture has reached the bar, the bounce has not ended

using M = MyVar;

struct Use {
    std::string target;  // below the lock
    RecordField used;
};

struct PlacedLock {
    const char* name;
    int hotspot;
    const char* lock;                   // below the hotspot clip: its close-up's "content", an inner box, or itself
    std::vector<std::string> doors;     // tapped on the way to the target
    int item;
    std::vector<Use> uses;              // a lock of several spots takes the item on each
    bool lent;                          // a tool: back in the bar, deselected, after the reveal
    std::vector<std::string> then;      // doors between the reveal and the reward
    const char* shows;                  // the lock's label once the reveal and those doors are done
    std::vector<std::pair<std::string, int>> pickups;
    bool done;                          // the hotspot's done flag once everything is taken
    bool MyVar::*clue = nullptr;              // seen when the lock shows `shows`
    std::vector<std::string> doorsAgain{};  // a plain door that every visit shows closed again
    std::vector<std::string> leave{"Down_btn"};  // none: nothing stays open (the view's own spot, a door that ends it)
};

void PrintTo(const PlacedLock& c, std::ostream* os) { *os << c.name; }

std::vector<Use> spots(const char* prefix, int count, FlagArr MyVar::*used) {
    std::vector<Use> out;
    for (int k = 1; k <= count; ++k) out.push_back({prefix + std::to_string(k), entryOf(used, k)});
    return out;
}

std::vector<PlacedLock> placedLocks() {
    return {
        {"KnifeBox", 22, "content", {"door1"}, 36, {{"box1", entryOf(&MyVar::KeyHitArr, 2)}}, false, {}, "a3",
         {{"knife", 37}}, true},
        {"ScrewPlate", 13, "content", {}, 24, {{"box1", entryOf(&MyVar::ScrewdriverHitArr, 3)}}, false, {}, "a2",
         {{"screw", 26}}, true},
        {"BlackClueSpot", 3, "", {}, 30, {{"box1", flagOf(&MyVar::bottle1_hitted)}}, false, {}, "a2", {}, true,
         &MyVar::BlackClue, {}, {}},
        {"KnobDrawer", 29, "content", {}, 31, {{"box1", flagOf(&MyVar::knob_hitted)}}, false, {}, "a3",
         {{"coin1", 32}, {"coin2", 33}, {"coin3", 34}}, true},
        {"KnifeDoor", 4, "content", {"door1"}, 37, spots("knife", 9, &MyVar::KnifeHitArr), false, {"open7door"}, "a4",
         {{"colorfiller", 38}}, true},
        {"TwoScrews", 24, "content", {}, 17, spots("screwdriver", 2, &MyVar::ScrewdriverHitArr), false, {}, "a2",
         {{"powder1", 18}}, true},
        {"SpraySurface", 15, "", {}, 20, {{"box1", flagOf(&MyVar::spray_hitted)}}, false, {}, "a3", {}, false,
         &MyVar::SprayClue},
        {"LockedDoor", 20, "", {}, 15, {{"box1", entryOf(&MyVar::KeyHitArr, 1)}}, false, {}, "a3", {}, true, nullptr, {},
         {}},
        {"KeyholeDoor", 18, "", {}, 6, {{"box1", flagOf(&MyVar::keyhole_hitted)}}, false, {"door1", "door2", "door3"},
         "a6", {}, true, nullptr, {}, {}},
        {"NailPanel", 5, "box1", {"door1"}, 9, {{"box1", flagOf(&MyVar::nail_hitted)}}, false, {}, "a3", {}, false,
         nullptr, {"door1"}, {"**/Down_btn1", "Down_btn"}},
        {"SpannerNut", 2, "content", {}, 2, {{"box1", entryOf(&MyVar::SpannerHitArr, 1)}}, true, {}, "a2",
         {{"cutter1", 3}}, true},
        {"KeyholeCover", 9, "content", {}, 7, {{"box1", flagOf(&MyVar::cutter1_hitted)}}, false, {}, "a2",
         {{"keyhole", 6}}, true},
        {"TapFitting", 30, "content", {}, 35, {{"box1", flagOf(&MyVar::tap_hitted)}}, false, {"open5door", "open6door"},
         "a4", {{"key2", 36}}, true},
        {"BowlStand", 11, "content", {}, 14, {{"box1", flagOf(&MyVar::bowl_hitted)}}, false, {}, "a2",
         {{"key1", 15}, {"diamond3", 11}}, true},
    };
}

class ItemLocksInHouseTest : public GameTest, public ::testing::WithParamInterface<PlacedLock> {
protected:
    const PlacedLock& c = GetParam();
    const ViewInfo& view = *viewOfHotspot(c.hotspot);

    std::string hotspot() const { return "Clip" + std::to_string(view.index) + "/mv" + std::to_string(c.hotspot); }
    std::string lock() const { return *c.lock ? hotspot() + "/" + c.lock : hotspot(); }
    std::string in(const std::string& child) const { return lock() + "/" + child; }
    std::string icon(int item) const { return "**/md" + std::to_string(item); }
    bool opensAsCloseUp() const { return lv::opensAsCloseUp(view, c.hotspot); }
    bool held(int item) {
        for (int n : game().inventory().held().array)
            if (n == item) return true;
        return false;
    }
    bool selected(int item) { return find(icon(item))->currentFrame() == 2; }
    bool done() { return M::isTrue(record().FrmArr, c.hotspot); }

    void give(int item) {
        std::string error;
        ASSERT_TRUE(h->hooks().give(item, &error)) << error;
    }
    // Into the view afresh, and into the close-up unless the lock stands in the view itself.
    void visit() {
        enterView(std::string(view.label));
        if (opensAsCloseUp() && !done()) tap(hotspot());
    }
    // The lock stands where it was left: straight away, nothing played again, pickups waiting.
    void expectAsLeft(const char* when) {
        for (const std::string& d : c.doorsAgain) tap(in(d));
        EXPECT_EQ(find(lock())->currentLabel(), c.shows) << when;
        EXPECT_EQ(h->stage().tweens().size(), 0u) << when << ": a reveal played again";
        EXPECT_FALSE(h->stage().inputLocked()) << when;
        for (const auto& [pickup, item] : c.pickups) EXPECT_TRUE(canTap(in(pickup))) << when << " " << pickup;
        if (c.clue) {
            EXPECT_TRUE(record().*c.clue) << when;
        }
    }
    void leaveAndComeBack() {
        if (record().downPressed)
            for (const std::string& b : c.leave) tap(b);
        visit();
    }
};

TEST_P(ItemLocksInHouseTest, OpensWithItsItemOnlyAndKeepsWhatItGave) {
    toMainView();
    give(kWrongItem);
    give(c.item);
    visit();
    for (const std::string& d : c.doors) tap(in(d));

    // Nothing selected, then the wrong item: each is turned down, nothing else happens and the
    // selection stays.
    const std::string first = in(c.uses.front().target);
    expectRefused(first, lock());
    tap(icon(kWrongItem));
    expectRefused(first, lock());
    EXPECT_FALSE(c.uses.front().used.isSet(record()));
    EXPECT_TRUE(selected(kWrongItem));
    EXPECT_FALSE(h->stage().inputLocked());
    EXPECT_TRUE(held(c.item));

    for (std::size_t k = 0; k < c.uses.size(); ++k) {
        const Use& u = c.uses[k];
        bool last = k + 1 == c.uses.size();
        tap(icon(c.item));
        tap(in(u.target));
        EXPECT_TRUE(u.used.isSet(record())) << u.target << ": written at the tap";
        EXPECT_TRUE(h->stage().inputLocked()) << u.target << ": the reveal holds input";
        EXPECT_EQ(held(c.item), c.lent || !last) << u.target;
        h->wait(kRevealMs);
        EXPECT_FALSE(h->stage().inputLocked()) << u.target;
        if (held(c.item)) {
            EXPECT_TRUE(shown(icon(c.item))) << u.target << ": the tool comes back";
            EXPECT_FALSE(selected(c.item)) << u.target;
        }
    }
    EXPECT_TRUE(held(kWrongItem));
    for (const std::string& d : c.then) tap(in(d));
    EXPECT_EQ(find(lock())->currentLabel(), c.shows);
    EXPECT_EQ(record().downPressed, !c.leave.empty());
    if (opensAsCloseUp() && c.leave.empty()) {
        // A door that opens ends its own close-up: the view's arrows are back and it stays open.
        EXPECT_FALSE(shown("Down_btn"));
        EXPECT_FALSE(canTap(hotspot()));
    }

    leaveAndComeBack();
    expectAsLeft("come back");
    homeAndContinue(std::string(view.label));
    EXPECT_EQ(record().downPressed, !c.leave.empty()) << "the close-up comes back open";
    expectAsLeft("continued");

    for (std::size_t k = 0; k < c.pickups.size(); ++k) {
        const auto& [pickup, item] = c.pickups[k];
        EXPECT_FALSE(done()) << pickup << ": something is still to be taken";
        tap(in(pickup));
        h->wait(kLandedMs);
        if (k + 1 < c.pickups.size()) {
            EXPECT_FALSE(canTap(in(c.pickups[k + 1].first))) << pickup << ": the next waits for the bounce to end";
        }
        h->wait(kPickupMs - kLandedMs);
        ASSERT_FALSE(game().inventory().held().array.empty());
        EXPECT_EQ(game().inventory().held().array.front(), item);
        EXPECT_TRUE(canTap(icon(item))) << pickup << " reaches the bar";
        EXPECT_FALSE(shown(in(pickup)));
    }
    EXPECT_EQ(done(), c.done);
}

INSTANTIATE_TEST_SUITE_P(Placed, ItemLocksInHouseTest, ::testing::ValuesIn(placedLocks()),
                         [](const ::testing::TestParamInfo<PlacedLock>& i) { return std::string(i.param.name); });

}  // namespace
