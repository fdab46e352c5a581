// Small clips that are rows of the lock table without a lock: the clue doors, a plain door, the two
// hotspots whose close-up holds one pickup, and box 8, which only opens and closes.
#include "puzzles/framework/lock_rows.hpp"

namespace lv {

namespace {

using namespace lock_rows;

LockMember openingBox(const char* symbol) {
    return {.symbol = symbol, .states = {smallBox(), deeper(onFrame2(LockState{}))}, .back = BackButton::ToContainer};
}

std::vector<LockMember> buildMembers() {
    std::vector<LockMember> m;
    // the ball clue, behind a door shut again at every visit
    m.push_back({.symbol = "Symbol153_492", .thing = "the small box on the tile cabinet",
                 .states = {closedDoor({}), clue("a2", &MyVar::BallClue)}});
    {
        // The shape clue's door is gone once the shape lock is open: the place shows empty.
        LockState door = closedDoor({});
        door.doorGone = {catalogue::isSet(&MyVar::ShapeDone)};
        m.push_back({.symbol = "Symbol37_397", .thing = "the little door carved with shapes",
                     .states = {door, clue("a2", &MyVar::ShapeClue)}});
    }
    m.push_back({.symbol = "Symbol36copy_364", .thing = "the little door on the shelf",
                 .states = {closedDoor({}), LockState{.label = "a2", .frame = 2}}});
    m.push_back({.symbol = "Symbol34copy_639", .thing = "the shelf",
                 .states = {overview(), onFrame2(reward(nullptr, {{.child = "spray", .item = 19,
                                                                   .taken = flagOf(&MyVar::sprayNum), .completesHotspot = 32}}))}});
    m.push_back({.symbol = "Symbol11_395", .thing = "the shelf",  // the icon is taken on the press itself
                 .states = {overview(), onFrame2(reward(nullptr, {{.child = "icon4", .item = 40,
                                                                   .taken = entryOf(&MyVar::IconTakeArr, 4),
                                                                   .completesHotspot = 14, .counted = true,
                                                                   .onPress = true}}))}});
    m.push_back(openingBox("Symbol95_584"));  // box 8: its close-up holds the coin slots and two locks
    return m;
}

}  // namespace

const std::vector<LockMember>& doorAndPickupMembers() {
    static const std::vector<LockMember> members = buildMembers();
    return members;
}

}  // namespace lv
