// The mini-puzzles' places that take an item, tapped with nothing selected and with an item they
// do not take: each tap is turned down with a rattle and a shake, and nothing is used.
#include <string>
#include <utility>
#include <vector>

#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

constexpr int kWrongItem = 19;  // a plain item that none of these takes

struct RefusedSlot {
    const char* name;
    const char* view;
    std::vector<std::pair<const char*, nlohmann::json>> sets;  // the record before the view is built
    std::vector<std::string> reach;                            // taps from the view to the slot
    std::string slot;                                          // in the puzzle, which shakes
};

void PrintTo(const RefusedSlot& c, std::ostream* os) { *os << c.name; }

class RefusedSlotInHouse : public GameTest, public ::testing::WithParamInterface<RefusedSlot> {};

TEST_P(RefusedSlotInHouse, NothingOrAnotherItemRattlesAndUsesNothing) {
    const RefusedSlot& c = GetParam();
    toMainView();
    std::string error;
    ASSERT_TRUE(h->hooks().give(kWrongItem, &error)) << error;
    for (const auto& [key, value] : c.sets) set(key, value);
    enterView(c.view);
    for (const std::string& t : c.reach) tap(t);
    // What the game keeps, but for the icon tapped last, which selecting the item changes.
    auto kept = [&] {
        nlohmann::json p = progress();
        p.erase("ans");
        return p;
    };
    const nlohmann::json before = kept();
    const std::string puzzle = c.slot.substr(0, c.slot.rfind('/'));
    expectRefused(c.slot, puzzle);
    tap("**/md" + std::to_string(kWrongItem));
    expectRefused(c.slot, puzzle);
    EXPECT_EQ(kept(), before);
    EXPECT_FALSE(h->stage().inputLocked());
}

INSTANTIATE_TEST_SUITE_P(Placed, RefusedSlotInHouse, ::testing::Values(
    RefusedSlot{"DialCabinet", "f5", {}, {"Clip6/mv25", "Clip6/mv25/box1/door1"}, "Clip6/mv25/box1/box1"},
    RefusedSlot{"PictureBox", "f3", {}, {"Clip4/mv17", "Clip4/mv17/dd/box6", "Clip4/mv17/dd/box6/open4door"},
                "Clip4/mv17/dd/box6/box1"},
    RefusedSlot{"TileCabinet", "f4", {}, {"Clip5/mv19", "Clip5/mv19/box1/open8door"}, "Clip5/mv19/box1/box1"},
    RefusedSlot{"SliderSockets", "f5", {}, {"Clip6/mv21", "Clip6/mv21/dd/box3"}, "Clip6/mv21/dd/box3/box1"},
    RefusedSlot{"DiamondHolder", "main", {}, {"Clip1/mv1", "Clip1/mv1/dd/box2"}, "Clip1/mv1/dd/box2/box1"},
    RefusedSlot{"FrontDoorLock", "f1", {}, {"Clip2/mv10", "Clip2/mv10/box1/door1"}, "Clip2/mv10/box1/box1"},
    RefusedSlot{"StripFrame", "f1", {{"PaperHitArr[6]", "true"}}, {"Clip2/mv10", "Clip2/mv10/box1/open9door"},
                "Clip2/mv10/box1/box1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
