/*
 * Keeps each side's list of remaining shapes and its place in it, without touching clips. A press
 * calls step, a failed match calls wrap, and a found pair calls takeOut on both sides.
 */
#include "puzzles/minigames/shape_match_rules.hpp"

#include <algorithm>

namespace lv::shape_match {

namespace {
int last(const Side& side) { return static_cast<int>(side.shapes.size()); }
}  // namespace

Side startSide() {
    Side s;
    for (int n = 1; n <= kShapes; ++n) s.shapes.push_back(n);
    return s;
}

bool isPair(int leftShape, int rightShape) {
    // Bounding the left shape bounds the right one too: left 3 accepts only right 8.
    return leftShape >= 1 && leftShape <= kShapes && rightShape == kShapes + 1 - leftShape;
}

int shown(const Side& side) {
    if (side.count < 1 || side.count > last(side)) return 0;
    return side.shapes[static_cast<std::size_t>(side.count - 1)];
}

void wrap(Side& side) {
    // The display is not redrawn here, so it may go on showing the last shape while count is 0.
    if (side.count >= last(side)) side.count = 0;
}

void step(Side& side) {
    wrap(side);
    ++side.count;
}

void takeOut(Side& side, int shape) {
    // Searched by number rather than by count, which may be 0 after wrap while the last shape is
    // still displayed.
    auto it = std::find(side.shapes.begin(), side.shapes.end(), shape);
    if (it == side.shapes.end()) return;
    side.shapes.erase(it);
    // Taking 4 from a full side at place 4 moves 5 into that place, and count 5 then shows 6. At
    // the new end or past it, the side restarts at 1.
    if (side.count >= last(side))
        side.count = 1;
    else
        ++side.count;
}

}  // namespace lv::shape_match
