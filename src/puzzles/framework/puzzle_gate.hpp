#pragma once
// What a mini-puzzle needs before it can be solved and what solving it gives, as one row beside the
// puzzle's own code: the winnability check reads these rows, so a puzzle that starts to need
// something new says so here and the check follows.
#include <vector>

#include "puzzles/framework/catalogue_facts.hpp"
#include "puzzles/framework/pickup.hpp"
#include "state/record_field.hpp"

namespace lv {

// One use of an item, and the flag that records it.
struct ItemNeed {
    int item;
    RecordField used;
};

struct PuzzleGate {
    const char* symbol;               // the puzzle's clip: where in the house it stands
    const char* thing = nullptr;      // what a player would call it in a hint: "the slider box"
    std::vector<ItemNeed> items{};     // the items it takes, each use recorded on its own
    catalogue::Condition needs{};     // the flags it reads before it can be won (a clue seen, a way open)
    RecordField solved{};            // recorded once it is won
    std::vector<RecordField> gives{};  // what winning it records besides (a clue, a passage)
    std::vector<Pickup> pickups{};    // waiting to be taken once it is won
    bool standsOpen = false;          // a box that, once won, stands open in its container finished or not
};

}  // namespace lv
