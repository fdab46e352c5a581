// The six dial locks: each dial shows one numeral per frame, and the answer is the frame each
// must show once its clue has been seen.
#include "puzzles/framework/lock_rows.hpp"

namespace lv {

namespace {

using namespace lock_rows;
using catalogue::isSet;

LockState dials(const char* label, std::vector<int> answer, catalogue::Condition clue, bool MyVar::*solved) {
    return {.label = label, .kind = StateKind::Code, .used = flagOf(solved),
            .code = Code{.kind = Code::Kind::Dials, .answer = std::move(answer), .clue = std::move(clue)},
            .end = {.unlock = false, .delayMs = 300}};
}

LockState releasing(LockState s, int hotspot, int box = 0) {
    s.code->releasesHotspot = hotspot;
    s.code->releasesBox = box;
    return s;
}

LockState playingFrom(LockState s, const char* opening) {
    s.end.playFrom = opening;
    return s;
}

// One of the two icons of the ball lock: counted into one place in the bar, and one of the five
// pickups that finish box 8.
Pickup icon(const char* child, int k) {
    return {.child = child, .item = 40, .taken = entryOf(&MyVar::IconTakeArr, k), .count = &MyVar::IconTakeCount,
            .finishesBox = 8, .counted = true};
}

std::vector<LockMember> buildMembers() {
    std::vector<LockMember> m;
    // the ball lock in box 8: a door, then a played opening
    m.push_back({.symbol = "Symbol123_593", .thing = "the ball lock in the brass case",
                 .states = {closedDoor({}),
                            releasing(playingFrom(dials("a2", {4, 5, 8}, {isSet(&MyVar::BallClue)}, &MyVar::BallDone), "a3"), 19),
                            reward("a4", {icon("icon1", 1), icon("icon2", 2)})},
                 .openings = {{3, 9}}});
    // the flower lock: three clue pages, all needed
    m.push_back({.symbol = "Symbol106_604", .thing = "the flower chest",
                 .states = {dials(nullptr, {8, 5, 7},
                                  {isSet(&MyVar::FlowerClue1), isSet(&MyVar::FlowerClue2), isSet(&MyVar::FlowerClue3)}, &MyVar::FlowerDone),
                            reward("a2", {{.child = "bottle1", .item = 30, .taken = flagOf(&MyVar::bottle1Num),
                                           .completesHotspot = 27}})}});
    {
        // The shape lock: its dials fade away before it opens.
        LockState lock = releasing(dials(nullptr, {6, 7, 9}, {isSet(&MyVar::ShapeClue)}, &MyVar::ShapeDone), 14);
        lock.end.delayMs = 0;
        lock.reveal = {fadeTo("d1", 0, 0.3), fadeTo("d2", 0, 0.3, Kind::Beside), fadeTo("d3", 0, 0.3, Kind::Beside)};
        m.push_back({.symbol = "Symbol51_314", .thing = "the shape lock",
                     .states = {lock, reward("a2", {{.child = "remote1", .item = 1, .taken = entryOf(&MyVar::RemoteTakeArr, 1),
                                                     .completesHotspot = 6},
                                                    {.child = "diamond4", .item = 12, .taken = entryOf(&MyVar::DiamondTakeArr, 4),
                                                     .completesHotspot = 6}})}});
    }
    {
        // The DVD lock opens at once and never takes input; it finishes the box that shows its clue.
        LockState lock = releasing(dials(nullptr, {9, 3, 5, 8}, {isSet(&MyVar::DvdClue)}, &MyVar::DvdDone), 0, 5);
        lock.code->locksInput = false;
        lock.end = {};
        m.push_back({.symbol = "Symbol53_320", .thing = "the disc lock",
                     .states = {lock, reward("a2", {{.child = "screwdriver1", .item = 17,
                                                     .taken = entryOf(&MyVar::ScrewdriverTakeArr, 1), .completesHotspot = 7}})}});
    }
    // the card lock: two inner doors, shut again at every visit
    m.push_back({.symbol = "Symbol57_355", .thing = "the card lock",
                 .states = {closedDoor({}, "door"), dials("a2", {8, 7, 2, 9, 10}, {isSet(&MyVar::CardClue)}, &MyVar::CardDone),
                            closedDoor({}, "door1", "a3"), closedDoor({}, "door2", "a4"),
                            reward("a5", {{.child = "paper4", .item = 29, .taken = entryOf(&MyVar::PaperTakeArr, 4),
                                           .completesHotspot = 8}})}});
    m.push_back({.symbol = "Symbol98_585", .thing = "the mirror lock in the brass case",  // the spray lock in box 8
                 .states = {closedDoor({}),
                            releasing(playingFrom(dials("a2", {5, 7, 6}, {isSet(&MyVar::SprayClue)}, &MyVar::SprayDone), "a3"), 15),
                            reward("a4", {{.child = "book", .item = 21, .taken = flagOf(&MyVar::bookNum), .finishesBox = 8},
                                          {.child = "paper2", .item = 22, .taken = entryOf(&MyVar::PaperTakeArr, 2),
                                           .finishesBox = 8}})},
                 .openings = {{3, 9}}});
    return m;
}

}  // namespace

const std::vector<LockMember>& dialLockMembers() {
    static const std::vector<LockMember> members = buildMembers();
    return members;
}

}  // namespace lv
