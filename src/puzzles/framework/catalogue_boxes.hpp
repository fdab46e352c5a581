#pragma once
// The eight boxes, two to each of the four container hotspots, and what finishes each.
#include <string_view>
#include <vector>

#include "puzzles/framework/catalogue_facts.hpp"

namespace lv::catalogue {

struct Box {
    int number;
    int container;               // the hotspot whose close-up shows the box
    std::string_view containerClip;
    std::string_view boxClip;
    Condition finished;          // writes BoxOpenArr[number] when it holds
};

// In box order, 1..8.
const std::vector<Box>& boxes();
// The box of that number, or null.
const Box* box(int number);

}  // namespace lv::catalogue
