#pragma once
// The 33 hotspots of the house: the view each stands in and the condition that finishes it.
#include <string_view>
#include <vector>

#include "puzzles/framework/catalogue_facts.hpp"

namespace lv::catalogue {

struct Hotspot {
    int number;
    std::string_view view;  // "main", "f1".."f7"
    // Writes the done flag FrmArr[number] when it holds; empty for the one hotspot that stays open.
    Condition done;
};

// In hotspot order, 1..33.
const std::vector<Hotspot>& hotspots();
// The hotspot of that number, or null.
const Hotspot* hotspot(int number);

}  // namespace lv::catalogue
