#pragma once
// Items that are put together: tapping `tapped` while `selected` is selected makes `result`.
namespace lv {

struct Combination {
    int tapped, selected, result;
};

// Tried in this order on every tap; only a rule whose tapped item is the tapped icon can apply.
inline constexpr Combination kCombinations[] = {
    {3, 4, 5}, {4, 3, 5},     // the two halves of the cutter
    {2, 5, 7}, {5, 2, 7},     // the cutter on the spanner
    {18, 19, 20}, {19, 18, 20},  // the powder in the spray
};

}  // namespace lv
