/*
 * Moves the cabinet through its states, from door to slot to board 1 to board 2 to solved, with
 * onFrame setting up the one shown. Past the door, a state already finished in the progress record
 * jumps on to the next, so a returning player lands on the first thing left to do. The hold taken
 * after a win is let go by the state that follows.
 */
#include "puzzles/minigames/tile_swap_cabinet.hpp"

#include <string>
#include <utility>

#include "engine/stage.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/framework/door.hpp"
#include "state/my_var.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv {

namespace {
constexpr int kDoorOpened = 8;  // OpenArr
constexpr int kGreenRound = 39;
constexpr double kRoundFadeSeconds = 0.5;
}  // namespace

void TileSwapCabinetClip::onFrame(int frame) {
    stop();
    endDrag();
    // With no board set, press, drag and the flower's methods do nothing, so a leftover handler
    // cannot act on a state without tiles.
    board_ = nullptr;
    if (frame == 1) return showDoor();
    if (frame == frameOfLabel(tile_swap::kSlotLabel)) return showSlot();
    if (frame == frameOfLabel(tile_swap::board1().label)) return showBoard(tile_swap::board1());
    if (frame == frameOfLabel(tile_swap::board2().label)) return showBoard(tile_swap::board2());
    if (frame == frameOfLabel(tile_swap::kSolvedLabel)) return showSolved();
}

void TileSwapCabinetClip::showDoor() {
    armDoorOnto(host_, *this, "open8door", tile_swap::kSlotLabel, entryOf(&MyVar::OpenArr, kDoorOpened));
}

void TileSwapCabinetClip::showSlot() {
    showStills("c", tile_swap::doorOpenStills());
    if (host_.record().greenround_hitted) return gotoAndStop(tile_swap::board1().label);
    if (Clip* round = child("ncNew")) round->setAlpha(0);
    if (Clip* slot = child("box1")) armControl(*slot, true, [this] { placeRound(); });
}

void TileSwapCabinetClip::placeRound() {
    Clip* icon = host_.bar().icon(kGreenRound);
    Clip* slot = child("box1");
    if (!slot || host_.record().greenround_hitted) return;
    if (!icon || icon->currentFrame() != 2) return host_.refuse(*this);
    hold_.lock();
    host_.bar().RemFun();
    // Recorded before the fade: if that is cut short, the next showing of the slot goes on to
    // board 1 by itself.
    host_.record().greenround_hitted = true;
    host_.progressChanged();
    host_.bar().coomonremo();
    disarmControl(*slot);
    auto toBoard = [this] {
        hold_.unlock();
        gotoAndStop(tile_swap::board1().label);
    };
    Clip* round = child("ncNew");
    if (!round) return toBoard();
    TweenSpec fade;
    fade.alpha = 1;
    fade.onComplete = toBoard;
    host_.stage().tweens().to(*round, kRoundFadeSeconds, std::move(fade), host_.stage().nowMs());
}

// Every showing starts the board afresh; only its solving is kept.
void TileSwapCabinetClip::showBoard(const tile_swap::Board& b) {
    used_.assign(static_cast<std::size_t>(b.oneShots), false);
    if (host_.record().*b.solved) return gotoAndStop(b.nextLabel);
    hold_.unlock();
    if (&b == &tile_swap::board1()) showStills("d", tile_swap::board2Stills());
    board_ = &b;
    // The empty cell is armed too, since a tile may be dragged into it and pressed there later.
    for (int n = 1; n <= tile_swap::cellCount(b); ++n)
        if (Clip* c = cell(n)) armControl(*c, PointerKind::Press, true, [this, n] { press(n); });
    // No flower is armed yet: no rule holds in either start layout, and drag arms it after a tile
    // has moved.
    show(b.start);
}

// Ends the hold that winIfSolved took on board 2.
void TileSwapCabinetClip::showSolved() { hold_.unlock(); }

void TileSwapCabinetClip::showStills(const char* prefix, const tile_swap::Layout& frames) {
    for (std::size_t k = 0; k < frames.size(); ++k)
        if (Clip* c = child(prefix + std::to_string(k + 1))) c->gotoAndStop(frames[k]);
}


// Board 1's SwapDone alone is not enough: the gate counts as solved by board 2's flag.
PuzzleGate minigames::tileSwapGate() {
    return {.symbol = "Symbol44copy_470", .thing = "the tile cabinet",
            .items = {{kGreenRound, flagOf(&MyVar::greenround_hitted)}},
            .solved = flagOf(&MyVar::Swap_Done)};
}

}  // namespace lv
