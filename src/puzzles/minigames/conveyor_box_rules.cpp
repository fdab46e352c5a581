#include "puzzles/minigames/conveyor_box_rules.hpp"

#include <iterator>

namespace lv::conveyor {

namespace {

// The gate between the rows lets three neighbouring columns through, from this first one, at each
// slider frame: left, middle, right, middle, left.
constexpr std::array<int, kSliderFrames> kFirstOpenColumn = {1, 2, 3, 2, 1};
constexpr int kGateWidth = 3;

// How the sliding row moves when the slider reaches a frame: cells first..last take what stood
// `from` cells away, and the cell the row moved away from is left empty.
struct Shift {
    int first, last, from, emptied;
};
constexpr std::array<Shift, kSliderFrames - 1> kShifts = {{
    {7, 9, -1, 6},   // frame 2: right
    {8, 10, -1, 7},  // frame 3: right
    {7, 9, +1, 10},  // frame 4: left
    {6, 8, +1, 9},   // frame 5: left, again at every tap
}};

constexpr int kBlocksInOrder[] = {2, 3, 4};
constexpr int kFirstSlidingCell = 6;

int& at(Layout& l, int cell) { return l[static_cast<std::size_t>(cell - 1)]; }
int at(const Layout& l, int cell) { return l[static_cast<std::size_t>(cell - 1)]; }

}  // namespace

Layout startLayout() { return {3, 1, 4, 1, 2, 1, 1, 1, 1, 1}; }

int columnOf(int cell) { return (cell - 1) % kColumns + 1; }

int partnerOf(int cell) { return cell <= kColumns ? cell + kColumns : cell - kColumns; }

bool columnOpen(int column, int sliderFrame) {
    if (sliderFrame < 1 || sliderFrame > kSliderFrames) return false;
    int first = kFirstOpenColumn[static_cast<std::size_t>(sliderFrame - 1)];
    return column >= first && column < first + kGateWidth;
}

int nextSliderFrame(int sliderFrame) { return sliderFrame < kSliderFrames ? sliderFrame + 1 : kSliderFrames; }

Layout shifted(const Layout& before, int sliderFrame) {
    if (sliderFrame < 2 || sliderFrame > kSliderFrames) return before;
    const Shift& s = kShifts[static_cast<std::size_t>(sliderFrame - 2)];
    Layout after = before;
    for (int cell = s.first; cell <= s.last; ++cell) at(after, cell) = at(before, cell + s.from);
    at(after, s.emptied) = kEmpty;
    return after;
}

// The row moves one cell, so the block at its leading end has nowhere to go.
std::optional<LostBlock> lostBlock(const Layout& before, int sliderFrame) {
    if (sliderFrame < 2 || sliderFrame > kSliderFrames) return std::nullopt;
    const Shift& s = kShifts[static_cast<std::size_t>(sliderFrame - 2)];
    const int cell = s.from < 0 ? s.last : s.first;
    const int block = at(before, cell);
    if (block == kEmpty) return std::nullopt;
    return LostBlock{cell, block};
}

bool solved(const Layout& layout) {
    constexpr int kRun = static_cast<int>(std::size(kBlocksInOrder));
    for (int start = kFirstSlidingCell; start + kRun - 1 <= kCells; ++start) {
        bool match = true;
        for (int k = 0; k < kRun; ++k) match = match && at(layout, start + k) == kBlocksInOrder[k];
        if (match) return true;
    }
    return false;
}

}  // namespace lv::conveyor
