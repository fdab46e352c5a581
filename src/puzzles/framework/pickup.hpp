#pragma once
// An item lying in a close-up, waiting to be taken: its marker, what its taking may complete and
// how it goes into the bar. Locks, containers and the simple pickups all hand items out this way.
#include <string>

#include "engine/clip.hpp"
#include "state/record_field.hpp"
#include "puzzles/framework/puzzle_host.hpp"

namespace lv {

struct Pickup {
    const char* child;
    int item;
    RecordField taken{};
    int MyVar::*count = nullptr;     // raised by one with each pickup of the kind (the coins, the ball lock's icons)
    int finishesBox = 0;       // the box the catalogue may finish, asked first
    int completesHotspot = 0;  // the hotspot the catalogue may complete
    bool counted = false;      // one picture in the bar with a count beside it (the icons)
    bool onPress = false;      // taken the moment a finger touches it
};

// Hides a pickup already taken, or arms it; true when it waits to be taken.
bool armPickup(PuzzleHost& host, const Pickup& p, Clip& clip);
// The marker first, then the done flags the catalogue allows, then the flight into the bar.
void takePickup(PuzzleHost& host, const Pickup& p, Clip& clip);

}  // namespace lv
