#pragma once
// What opens a code lock: dials turned to the right symbols, keys pressed in the right order, or
// colour dials turned to the right colours; and the clue the player must have seen first.
#include <vector>

#include "puzzles/framework/catalogue_facts.hpp"

namespace lv {

struct Code {
    enum class Kind {
        Dials,        // d1..dN step one frame per tap; the answer is the frame each must show
        Keys,         // c1..cN; the answer is one of `sequences`, pressed in exactly that many presses
        ColourDials,  // d1..dN turn through six colours; the answer is the colour each must rest on
    };
    Kind kind;
    std::vector<int> answer{};
    std::vector<std::vector<int>> sequences{};
    int keys = 0;
    // Keys: the marks <pressMarks>1.. light one a press, so a keypad spent by a wrong press shows it.
    const char* pressMarks = nullptr;
    catalogue::Condition clue{};  // every clue flag the lock needs, asked only once the answer shows
    bool locksInput = true;       // from the solving until the state after it frees input
    // The place that showed the clue, released once the catalogue agrees.
    int releasesHotspot = 0;
    int releasesBox = 0;
};

}  // namespace lv
