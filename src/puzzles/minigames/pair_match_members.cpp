/*
 * Supplies the rows that set the two pair-matching puzzles apart. They are function statics
 * because each PairMatch keeps a reference to its row, which must outlast the clip.
 */
#include "puzzles/minigames/pair_match.hpp"

namespace lv {

const PairMatchMember& flowerCabinetTiles() {
    // Nine pairs means tiles c1 to c9 and d1 to d9, eighteen in all.
    static const PairMatchMember m{.symbol = "Symbol60copy_409", .tilesLabel = "", .pairs = 9,
                                   .highlight = {.color = 0x00ffff, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 7}};
    return m;
}

const PairMatchMember& pointerDialTiles() {
    static const PairMatchMember m{.symbol = "Symbol120_370", .tilesLabel = "a2", .pairs = 2,
                                   .highlight = {.color = 0xffff00, .alpha = 1, .blurX = 7, .blurY = 7, .strength = 7}};
    return m;
}

const std::vector<const PairMatchMember*>& pairMatchMembers() {
    static const std::vector<const PairMatchMember*> members = {&flowerCabinetTiles(), &pointerDialTiles()};
    return members;
}

}  // namespace lv
