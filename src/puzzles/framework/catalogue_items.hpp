#pragma once
// The 41 items: where each is picked up or how it is made, what its taking records, and where it
// is spent.
#include <array>
#include <string_view>
#include <vector>

#include "puzzles/framework/catalogue_facts.hpp"

namespace lv::catalogue {

enum class Spent {
    UsedUp,          // the target takes it out of the bar after its last use
    Kept,            // used on its target and still held
    Combined,        // only ever put together with another item
    LeavesWhenRead,  // its examine page gives the next item, and it goes
};

struct Pickup {
    std::string_view clip;  // the pickup's child clip
    std::string_view from;  // the content clip that offers it
    Fact taken;             // what its taking records
    int MyVar::*countedIn;        // a counter its taking also raises toward a condition, or null
};

struct Item {
    int number;
    std::string_view shown;       // what the player reads beside the bar: short, at most kShownLength
    std::string_view name;        // the pickup clip's name, or a plain one for a made item
    std::vector<Pickup> pickups;  // one for most; four for the counted icon; none for a made item
    std::array<int, 2> madeFrom;  // the two items combined into it; {0, 0} for a found one
    std::string_view goesTo;      // the clip it is spent on; empty when it is only combined
    Spent spent;
    int uses;                     // uses on its target before it leaves the bar
};

inline constexpr std::size_t kShownLength = 18;

// In item order, 1..41.
const std::vector<Item>& items();
// The item of that number, or null.
const Item* item(int number);

}  // namespace lv::catalogue
