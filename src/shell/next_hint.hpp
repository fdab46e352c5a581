#pragma once
// The hint the game gives: one thing the player can do next, found by the winnability check over
// the same tables it reads, in three parts (the view, the hotspot there, what to do).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/winnability.hpp"
#include "state/held_items.hpp"

namespace lv {

struct Hint {
    std::string view;   // label of the view to go to; empty when the hint is in the bar
    int hotspot = 0;    // the hotspot there to tap; 0 in the bar
    std::string words;  // what to do there: "Use the spanner on the nut on the pipe."
    int step = -1;      // the step of the check's graph it names; -1 for two items to put together
    int made = 0;       // the item two held ones make, when that is the hint
    std::vector<int> inBar{};  // in the bar: the items to look at there
};

// Where the player stands: a view's label and the hotspot whose close-up is open (0 for none).
struct Whereabouts {
    std::string view;
    int hotspot = 0;
};

// One thing to do next, the nearest first: in the open close-up, then in the view, then the fewest
// views away. Nothing when nothing is left to do.
std::optional<Hint> nextHint(const WinnabilityCheck& check, const MyVar& record, const HeldItems& held, Whereabouts at);

// "Go to the study." or, already there, "It is here, in the study."
std::string whereToGo(const Hint& hint, Whereabouts at);
// "Tap what glows in this room." or, for a hint in the bar, to look at what glows there.
std::string whatToTap(const Hint& hint, Whereabouts at);

}  // namespace lv
