#pragma once
// The conveyor box's block puzzle as plain data: a fixed row m1..m5 above a sliding row m6..m10,
// each cell empty or holding block 2, 3 or 4 (the cell's frame), and a slider of five positions.
#include <array>
#include <optional>

namespace lv::conveyor {

constexpr int kCells = 10;
constexpr int kColumns = 5;
constexpr int kSliderFrames = 5;
constexpr int kEmpty = 1;  // the frame of a cell without a block

// The frames of m1..m10 (index 0 holds m1).
using Layout = std::array<int, kCells>;

// Block 3, empty, block 4, empty, block 2 in the fixed row; the sliding row empty.
Layout startLayout();
// Cells are numbered 1..10; column k holds cells k and k + 5.
int columnOf(int cell);
int partnerOf(int cell);
// Whether a block may cross between the rows in `column` with the slider on `sliderFrame`.
bool columnOpen(int column, int sliderFrame);
// The slider's frame after one more tap: it runs 1 to 5 and then stays on 5.
int nextSliderFrame(int sliderFrame);
// The layout once the sliding row has moved for the slider's new frame (2..5); otherwise unchanged.
Layout shifted(const Layout& before, int sliderFrame);
// A block the sliding row carries off its end when the slider reaches `sliderFrame`: it is gone
// from the layout `shifted` gives, so the row can no longer be won in this visit.
struct LostBlock {
    int cell;   // where it stood, 6..10
    int block;  // its frame, 2..4
};
std::optional<LostBlock> lostBlock(const Layout& before, int sliderFrame);
// Blocks 2, 3 and 4 side by side, left to right, on the sliding row.
bool solved(const Layout& layout);

}  // namespace lv::conveyor
