/*
 * Computes the neighbours offered to a tapped piece and tests the recorded moves after each slide.
 */
#include "puzzles/minigames/path_cabinet_grid.hpp"

#include <algorithm>

namespace lv::path_cabinet {

std::vector<Step> nextArr(int cell) {
    std::vector<Step> steps;
    if (cell < 1 || cell > kCells) return steps;
    // The column, from 0, keeps sideways steps in their row: 20 has column 4, so it gets 15, 19
    // and 25, not 21.
    const int column = (cell - 1) % kSide;
    if (cell > kSide) steps.push_back({cell - kSide, Arrow::Up});
    if (column > 0) steps.push_back({cell - 1, Arrow::Left});
    if (column < kSide - 1) steps.push_back({cell + 1, Arrow::Right});
    if (cell <= kCells - kSide) steps.push_back({cell + kSide, Arrow::Down});
    return steps;
}

bool pathFollowed(const std::vector<int>& moves) {
    // The size test must come first, as this form of std::equal reads ten moves without checking
    // for their end.
    return moves.size() >= crctArr.size() && std::equal(crctArr.begin(), crctArr.end(), moves.begin());
}

}  // namespace lv::path_cabinet
