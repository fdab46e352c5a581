#pragma once
// The number cabinet's board as plain data: sixteen tiles m1..m16 in eight pairs (m1 with m2, m3
// with m4, ...), each showing a frame that stands for a digit. The even tiles sit on a closed ring
// and each odd tile touches only its partner; the board is solved when every pair adds up to 8.
#include <array>

namespace lv::number_cabinet {

constexpr int kTiles = 16;
constexpr int kPairSum = 8;

// The frames of m1..m16 (index 0 holds m1).
using Layout = std::array<int, kTiles>;

// The digit a tile's frame shows: frames 1..9 show 1..9, frame 10 shows 0; -1 for any other frame.
int valueOf(int frame);
// As every visit starts it.
const Layout& startLayout();
// Whether tiles a and b (1..16) may change places.
bool areNeighbours(int a, int b);
bool solved(const Layout& l);

}  // namespace lv::number_cabinet
