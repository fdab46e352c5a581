#pragma once
// The pieces every lock table is written with: doors, rewards, clues and the frames they stand on.
#include <vector>

#include "puzzles/framework/lock_member.hpp"

namespace lv {

// Every lock of the house, one table per family.
const std::vector<LockMember>& itemLockMembers();
const std::vector<LockMember>& dialLockMembers();
const std::vector<LockMember>& colourLockMembers();
const std::vector<LockMember>& keypadMembers();
// The clue doors, the plain door, the hotspots that hold one pickup and box 8, which only opens.
const std::vector<LockMember>& doorAndPickupMembers();

namespace lock_rows {

using Kind = RevealStep::Kind;

inline RevealStep tweenOf(Kind kind, const char* child, double seconds) {
    return {.kind = kind, .child = child, .seconds = seconds};
}

inline RevealStep fadeTo(const char* child, double alpha, double seconds, Kind kind = Kind::After) {
    RevealStep s = tweenOf(kind, child, seconds);
    s.to.alpha = alpha;
    return s;
}

inline LockState onFrame2(LockState s) {
    s.label = nullptr;
    s.frame = 2;
    return s;
}

inline LockState deeper(LockState s) {
    s.deeper = true;
    return s;
}

inline LockState closedDoor(catalogue::Condition passed, const char* child = "door1", const char* label = nullptr) {
    return {.label = label, .kind = StateKind::PlainDoor, .passed = passed, .child = child};
}

inline LockState reward(const char* label, std::vector<Pickup> pickups) {
    return {.label = label, .kind = StateKind::Reward, .pickups = std::move(pickups)};
}

inline LockState clue(const char* label, bool MyVar::*flag, int hotspot = 0) {
    return {.label = label, .kind = StateKind::Clue, .clue = flag, .hotspot = hotspot};
}

// A hotspot clip's first frame is its overview picture; `passed` sends it straight to its open look.
inline LockState overview(catalogue::Condition passed = {}) { return {.kind = StateKind::Still, .passed = passed}; }

inline LockState smallBox() { return {.kind = StateKind::Still}; }

}  // namespace lock_rows

}  // namespace lv
