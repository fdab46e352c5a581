#pragma once
// The path cabinet's board as numbers: 25 cells counted row by row from the top left, the cells a
// piece may step to from each, and the ten steps the book's page draws.
#include <array>
#include <vector>

namespace lv::path_cabinet {

constexpr int kSide = 5;
constexpr int kCells = kSide * kSide;
constexpr int kStart = 20;  // row 4, column 5
constexpr int kPathLength = 10;
// Where each of the first ten moves must end: down, left, up, up, left, left, left, up, down, down.
constexpr std::array<int, kPathLength> crctArr{25, 24, 19, 14, 13, 12, 11, 6, 11, 16};

enum class Arrow { Up = 1, Right = 2, Down = 3, Left = 4 };

struct Step {
    int cell;     // the neighbour stepped to
    Arrow arrow;  // the arrow that leads there
};

// The cells directly above, left, right and below, as far as the board goes, by cell number;
// nothing for a number off the board.
std::vector<Step> nextArr(int cell);
// The first ten moves made are the book's ten; later moves are never judged.
bool pathFollowed(const std::vector<int>& moves);

}  // namespace lv::path_cabinet
