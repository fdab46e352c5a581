#pragma once
// The tile-swap cabinet's two boards as plain data: cells r1..rn each showing a frame (a piece,
// a piece with the flower, or empty), the cells next to each other, and the rules by which the
// flower hops from tile to tile. One set of functions plays either board.
#include <string>
#include <vector>

#include "state/my_var.hpp"

namespace lv::tile_swap {

constexpr int kPieces = 6;
constexpr int kFlower = kPieces;   // a piece's frame plus this: the same piece carrying the flower
constexpr int kEmpty = 13;         // the frame of the board's one empty cell
constexpr int kFlowerOnPot = 1 + kFlower;  // the flower on piece 1, the pot: the board is solved

// The cabinet's states behind its door, by the art's labels.
constexpr const char* kSlotLabel = "a2";
constexpr const char* kBoard1Label = "a3";
constexpr const char* kBoard2Label = "a4";
constexpr const char* kSolvedLabel = "a5";

// The frames of r1..rn (index 0 holds r1).
using Layout = std::vector<int>;
// The board's first-time-only rules, already used once since the board was shown.
using OneShots = std::vector<bool>;

struct Condition {
    int cell;
    int frame;
    bool other = false;  // holds when the cell shows anything but `frame`
};

struct Rule {
    std::vector<Condition> when;
    int flowerOn;  // the cell whose flower the player taps
    std::vector<Condition> becomes;
    int oneShot = 0;  // 1-based: holds only while that one-shot is unused, and uses it; 0 for none
};

struct Board {
    const char* label;  // the cabinet's state that plays it
    Layout start;
    std::vector<std::vector<int>> neighbours;  // of r1..rn, in the order a drag tries them
    std::vector<Rule> rules;                   // the first that holds applies
    int oneShots;
    std::vector<int> potCells;  // cells where the flower on the pot wins
    bool MyVar::*solved;        // in the progress record
    unsigned glowColour;
    double glowInSeconds, glowOutSeconds;
    double toNextMs;         // from the win to the next state
    const char* nextLabel;
    std::string moveKey, releaseKey;  // the stage's handlers while a tile is dragged
};

const Board& board1();
const Board& board2();
// The still pictures: both boards without the flower ("a2"), board 2 without it beside board 1 ("a3").
const Layout& doorOpenStills();
const Layout& board2Stills();

int cellCount(const Board& b);
// The rule the flower follows in this layout, or null: then tapping it does nothing.
const Rule* applicableRule(const Board& b, const Layout& l, const OneShots& used);
void apply(const Rule& r, Layout& l, OneShots& used);
// A tile moves only from a cell holding one into an empty neighbour.
bool canSlide(const Board& b, const Layout& l, int from, int to);
bool won(const Board& b, const Layout& l);

}  // namespace lv::tile_swap
