#pragma once
// The tile-swap cabinet of hotspot 19: a door, a round slot that takes the green round piece, then
// two boards of picture tiles in turn. Tiles are dragged into the empty cell; the flower hops to a
// neighbouring tile when tapped, and a board is solved once it stands on the pot.
#include "engine/clip.hpp"
#include "puzzles/framework/input_hold.hpp"
#include "puzzles/framework/puzzle_host.hpp"
#include "puzzles/minigames/tile_swap_boards.hpp"

namespace lv {

class TileSwapCabinetClip : public Clip {
public:
    explicit TileSwapCabinetClip(PuzzleHost& host) : host_(host), hold_(host, *this) {}
    void onFrame(int frame) override;

private:
    // The states (tile_swap_cabinet.cpp)
    void showDoor();
    void showSlot();
    void showBoard(const tile_swap::Board& b);
    void showSolved();
    void placeRound();
    void showStills(const char* prefix, const tile_swap::Layout& frames);

    // Playing a board (tile_swap_play.cpp)
    Clip* cell(int n) const;
    tile_swap::Layout layout() const;
    void show(const tile_swap::Layout& l);
    void press(int n);
    void drag(const PointerEvent& e);
    void endDrag();
    void armFlower();
    void tapFlower(int n);
    void flowerMoved();
    void winIfSolved();

    PuzzleHost& host_;
    InputHold hold_;
    const tile_swap::Board* board_ = nullptr;  // the board shown, or none
    tile_swap::OneShots used_;
    int dragged_ = 0;  // the cell whose tile the finger pushes, or 0
};

}  // namespace lv
