#pragma once
// The slider box's four coupled sliders as numbers: a swipe step moves the dragged slider by one
// unit and nudges the sliders coupled to it, each within the stops of its own track.
#include <array>

namespace lv::slider_box {

constexpr int kSliders = 4;

enum class Step { Left = -1, Right = 1 };

struct Track {
    int left = 0, right = 0;  // where the slider stands against each stop
};

// Indexed by slider number - 1.
using Positions = std::array<int, kSliders>;
using Tracks = std::array<Track, kSliders>;

// One step of slider `dragged` (1..4). The dragged slider moves while it has not passed its own
// stop, so it may end one unit beyond it; a nudged slider moves only while strictly inside its
// stops; nothing is nudged when the dragged slider stands still. True when the dragged one moved.
bool step(Positions& x, const Tracks& tracks, int dragged, Step s);

}  // namespace lv::slider_box
