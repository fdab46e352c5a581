/*
 * Holds the two boards' constant tables and the functions that judge a move on them; the layout
 * and the used one-shots belong to the caller and are passed in. When a tile is pushed canSlide
 * decides, then applicableRule picks the flower's next hop, apply writes it and won tests the
 * result. Cells and one-shots are numbered from 1, and at() turns such a number into an index.
 */
#include "puzzles/minigames/tile_swap_boards.hpp"

#include <algorithm>
#include <cstddef>

#include "state/my_var.hpp"

namespace lv::tile_swap {

namespace {

std::size_t at(int cell) { return static_cast<std::size_t>(cell - 1); }

bool inBoard(const Board& b, int cell) { return cell >= 1 && cell <= cellCount(b); }

// A cell off the board fails even when `other` is set. Otherwise `other` flips the match: {2, 1,
// true} with frame 2 in cell 2 gives false != true, so it holds.
bool holds(const Board& b, const Layout& l, const Condition& c) {
    if (!inBoard(b, c.cell) || at(c.cell) >= l.size()) return false;
    return (l[at(c.cell)] == c.frame) != c.other;
}

// The cell numbers as the cabinet's artwork lays them out on a 3 x 3 grid (column, row):
// board 1   r1 r2 .        board 2   .  r1 .
//           r3 r4 r5                 r2 r3 r4
//           .  r6 r7                 r5 r6 .
const Board kBoard1{
    .label = kBoard1Label,
    .start = {1, 2, 3, kEmpty, 4, 5, 12},
    .neighbours = {{2, 3}, {1, 4}, {1, 4}, {2, 3, 5, 6}, {4, 7}, {4, 7}, {5, 6}},
    .rules =
        {
            {{{4, 12}, {6, 4}}, 4, {{4, 6}, {6, 10}}},
            {{{4, 6}, {6, 10}}, 6, {{4, 12}, {6, 4}}},
            {{{5, 5}, {7, 10}}, 7, {{5, 11}, {7, 4}}},
            {{{5, 11}, {7, 4}}, 5, {{5, 5}, {7, 10}}},
            {{{2, 2}, {4, 10}}, 4, {{2, 8}, {4, 4}}},
            {{{2, 8}, {4, 4}}, 2, {{2, 2}, {4, 10}}},
            {{{4, 8}, {5, 5}}, 4, {{4, 2}, {5, 11}}},
            {{{1, 1}, {3, 3}, {4, 11}}, 4, {{3, 9}, {4, 5}}},
            {{{1, 1}, {3, 9}, {4, 5}}, 3, {{3, 3}, {4, 11}}, 1},
            {{{1, 1}, {3, 9}}, 3, {{1, 7}, {3, 3}}},
            {{{2, 1}, {4, 10}}, 4, {{2, 7}, {4, 4}}},
            {{{2, 1}, {4, 2}, {6, 10}}, 6, {{4, 8}, {6, 4}}},
            {{{2, 1}, {4, 8}}, 4, {{2, 7}, {4, 2}}},
            {{{2, 1, true}, {4, 2}, {6, 10}}, 6, {{4, 8}, {6, 4}}},
            {{{2, 1, true}, {4, 8}, {6, 4}}, 4, {{4, 2}, {6, 10}}},
            {{{2, 1, true}, {4, 1}, {6, 10}}, 6, {{4, 7}, {6, 4}}},
        },
    .oneShots = 1,
    .potCells = {1, 2, 4},
    .solved = &MyVar::SwapDone,
    .glowColour = 0x91e600,
    .glowInSeconds = 0.6,
    .glowOutSeconds = 0.7,
    .toNextMs = 500,
    .nextLabel = kBoard2Label,
    .moveKey = "tile_swap.ms_mov",
    .releaseKey = "tile_swap.ms_up",
};

// Two rules share the condition {1, 6}, {3, 9}, {4, 4}. The first time, one-shot 1 sends the
// flower from cell 3 to cell 1; one-shot 2 brings it back, and then the same layout sends it to
// cell 4.
const Board kBoard2{
    .label = kBoard2Label,
    .start = {6, 1, kEmpty, 4, 12, 3},
    .neighbours = {{3}, {3, 5}, {1, 2, 4, 6}, {3}, {2, 6}, {3, 5}},
    .rules =
        {
            {{{2, 12}, {5, 3}}, 2, {{2, 6}, {5, 9}}},
            {{{2, 6}, {5, 9}}, 5, {{2, 12}, {5, 3}}},
            {{{1, 6}, {3, 9}, {4, 4}}, 3, {{1, 12}, {3, 3}}, 1},
            {{{1, 6}, {3, 9}, {4, 4}}, 3, {{3, 3}, {4, 10}}},
            {{{1, 12}, {3, 3}, {4, 4}}, 1, {{1, 6}, {3, 9}}, 2},
            {{{3, 3}, {4, 10}}, 4, {{3, 9}, {4, 4}}},
            {{{2, 1}, {3, 10}}, 3, {{2, 7}, {3, 4}}},
            {{{3, 1}, {4, 10}}, 4, {{3, 7}, {4, 4}}},
        },
    .oneShots = 2,
    .potCells = {2, 3},
    .solved = &MyVar::Swap_Done,
    .glowColour = 0xffffff,
    .glowInSeconds = 0.5,
    .glowOutSeconds = 0.7,
    .toNextMs = 700,
    .nextLabel = kSolvedLabel,
    .moveKey = "tile_swap.ms_mov1",
    .releaseKey = "tile_swap.ms_up1",
};

}  // namespace

// Callers compare this address and keep references to the board, so it must stay one lasting
// object, not a copy.
const Board& board1() { return kBoard1; }
const Board& board2() { return kBoard2; }

const Layout& doorOpenStills() {
    static const Layout l{1, 2, 3, kEmpty, 4, 5, 6, 6, 1, kEmpty, 4, 6, 3};
    return l;
}
const Layout& board2Stills() {
    static const Layout l{6, 1, kEmpty, 4, 6, 3};
    return l;
}

int cellCount(const Board& b) { return static_cast<int>(b.start.size()); }

// Table order matters. On board 1, with frames 1, 9 and 5 in cells 1, 3 and 4, the one-shot rule
// comes first and sends the flower to cell 4; once that is spent, the next rule puts it on cell 1
// as frame 7, a win.
const Rule* applicableRule(const Board& b, const Layout& l, const OneShots& used) {
    for (const Rule& r : b.rules) {
        if (r.oneShot > 0 && (at(r.oneShot) >= used.size() || used[at(r.oneShot)])) continue;
        if (std::all_of(r.when.begin(), r.when.end(), [&](const Condition& c) { return holds(b, l, c); })) return &r;
    }
    return nullptr;
}

// The conditions are not tested again, so the rule must come from applicableRule for this same
// layout.
void apply(const Rule& r, Layout& l, OneShots& used) {
    for (const Condition& c : r.becomes)
        if (c.cell >= 1 && at(c.cell) < l.size()) l[at(c.cell)] = c.frame;
    if (r.oneShot > 0 && at(r.oneShot) < used.size()) used[at(r.oneShot)] = true;
}

bool canSlide(const Board& b, const Layout& l, int from, int to) {
    if (!inBoard(b, from) || !inBoard(b, to) || at(from) >= l.size() || at(to) >= l.size()) return false;
    if (l[at(from)] == kEmpty || l[at(to)] != kEmpty) return false;
    // inBoard measures by `start`, so `neighbours` needs an entry for each cell there. From board
    // 1's start, 2 to 4 slides but 7 to 4 does not: cell 7 lists 5 and 6.
    const std::vector<int>& next = b.neighbours[at(from)];
    return std::find(next.begin(), next.end(), to) != next.end();
}

bool won(const Board& b, const Layout& l) {
    return std::any_of(b.potCells.begin(), b.potCells.end(),
                       [&](int c) { return at(c) < l.size() && l[at(c)] == kFlowerOnPot; });
}

}  // namespace lv::tile_swap
