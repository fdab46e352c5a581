/*
 * Moves one slider by a single step and pushes the sliders coupled to it, as listed in a table of
 * nudges. The caller owns the positions and tracks, and the result tells it whether the step was
 * taken.
 */
#include "puzzles/minigames/slider_box_coupling.hpp"

namespace lv::slider_box {

namespace {

// One table row: when `dragged` takes `step`, `slider` shifts by `by`. Sliders count from 1, hence
// the - 1 at each array access.
struct Nudge {
    int dragged;
    Step step;
    int slider;
    int by;
};

// What each step drags along, by slider number; +1 is one unit to the right.
constexpr Nudge kNudges[] = {
    {1, Step::Left, 4, +1},  {1, Step::Left, 2, -1},  {1, Step::Right, 4, +1}, {1, Step::Right, 3, -1},
    {2, Step::Left, 1, +1},  {2, Step::Left, 3, +1},  {2, Step::Right, 1, +1}, {2, Step::Right, 3, -1},
    {3, Step::Left, 1, +1},  {3, Step::Left, 4, -1},  {3, Step::Right, 1, -1},
    {4, Step::Left, 1, +1},  {4, Step::Right, 3, +1}, {4, Step::Right, 1, +1},
};

}  // namespace

bool step(Positions& x, const Tracks& tracks, int dragged, Step s) {
    if (dragged < 1 || dragged > kSliders) return false;
    int& own = x[dragged - 1];
    const Track& ownTrack = tracks[dragged - 1];
    // Tested before any write, so a refused step leaves every position unchanged, the coupled
    // sliders included.
    if (s == Step::Left ? own < ownTrack.left : own > ownTrack.right) return false;
    own += static_cast<int>(s);
    for (const Nudge& n : kNudges) {
        if (n.dragged != dragged || n.step != s) continue;
        int& v = x[n.slider - 1];
        const Track& t = tracks[n.slider - 1];
        // A coupled slider already at the end it is pushed towards stays put, and the step still
        // counts. Slider 1 going left pushes 4 right and 2 left; with 4 at its right end, only 2
        // follows.
        if (n.by > 0 ? v < t.right : v > t.left) v += n.by;
    }
    return true;
}

}  // namespace lv::slider_box
