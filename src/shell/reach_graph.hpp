#pragma once
// The house as a small graph of steps, built from the game's own tables: the lock rows, the
// mini-puzzles' rows, the containers, the examine pages, the catalogue of items, the ways between
// the views and, for where each clip stands, the art itself. The winnability check runs over it.
#include <string>
#include <vector>

#include "puzzles/framework/catalogue_facts.hpp"
#include "puzzles/framework/pickup.hpp"
#include "puzzles/framework/puzzle_gate.hpp"
#include "state/passages.hpp"
#include "state/record_field.hpp"

namespace lv {

class SymbolLibrary;

namespace reach {

// Where a clip stands: in a view, inside a hotspot's close-up and a box, behind an earlier step
// of the clip that holds it; or on the examine page of a held item.
struct Place {
    std::string view{};  // empty for a page
    int hotspot = 0;
    int box = 0;
    int behind = -1;    // the step of the holding clip that must be passed first
    int pageOf = 0;     // an examine page: open while this item is held
    bool known = false;
};

// One thing the player does in a clip: use items, enter a code, win a puzzle, open a door for good,
// see a clue, take what waits.
struct Step {
    // What the player does there, for a hint to say.
    enum class Does { Use, EnterCode, Open, Take, See, Solve, Read };
    std::string name{};
    std::string symbol{};
    Does does = Does::Take;
    const char* thing = "";             // what a player calls the clip: "the knife box"; "" on a page
    int after = -1;                      // the step before it in the same clip
    std::vector<ItemNeed> items{};
    std::vector<RecordField> needs{};   // flags that must be set first
    catalogue::Condition passedIf{};     // the record says the player is beyond it
    RecordField solved{};
    std::vector<RecordField> gives{};
    std::vector<Pickup> pickups{};
    bool standsOpen = false;             // done, it stays open in a finished box
};

struct Graph {
    std::vector<Place> places;  // one per step, same index
    std::vector<Step> steps;
    std::vector<Passage> passages;
    std::vector<std::string> problems;  // rows the art could not place
};

Graph buildGraph(const SymbolLibrary& art);


}  // namespace reach

}  // namespace lv
