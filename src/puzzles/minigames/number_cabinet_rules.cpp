/*
 * Holds the number cabinet's rules without any clip: which digit a frame stands for, how the board
 * starts, which tiles may change places and when it is solved.
 */
#include "puzzles/minigames/number_cabinet_rules.hpp"

#include <vector>

namespace lv::number_cabinet {

namespace {

constexpr int kZeroFrame = 10;

// Of m1..m16: the ring of even tiles 2-4-6-8-10-12-14-16-2, and each odd tile's partner.
const std::array<std::vector<int>, kTiles>& neighbours() {
    static const std::array<std::vector<int>, kTiles> table = {{
        {2}, {1, 4, 16}, {4}, {2, 3, 6}, {6}, {4, 5, 8}, {8}, {6, 7, 10},
        {10}, {8, 9, 12}, {12}, {10, 11, 14}, {14}, {12, 13, 16}, {16}, {2, 15, 14},
    }};
    return table;
}

}  // namespace

int valueOf(int frame) {
    if (frame == kZeroFrame) return 0;
    return frame >= 1 && frame < kZeroFrame ? frame : -1;
}

const Layout& startLayout() {
    // The digits total 64, eight pairs of 8, and exchanges never alter that total; changing a
    // single frame here would make the board unsolvable.
    static const Layout l = {1, 5, 10, 7, 4, 3, 2, 6, 3, 7, 1, 10, 5, 8, 4, 8};
    return l;
}

bool areNeighbours(int a, int b) {
    if (a < 1 || a > kTiles) return false;
    for (int n : neighbours()[static_cast<std::size_t>(a - 1)])
        if (n == b) return true;
    return false;
}

bool solved(const Layout& l) {
    for (std::size_t k = 0; k < l.size(); k += 2) {
        // The starting m1 and m2 show 1 and 5, which make 6, so the check fails at once; frames 10
        // and 8 would pass as 0 + 8.
        const int a = valueOf(l[k]), b = valueOf(l[k + 1]);
        if (a < 0 || b < 0 || a + b != kPairSum) return false;
    }
    return true;
}

}  // namespace lv::number_cabinet
