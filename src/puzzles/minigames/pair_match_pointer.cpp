#include "puzzles/minigames/pair_match_pointer.hpp"

#include <string>

#include "puzzles/framework/pickup.hpp"
#include "state/my_var.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv {

namespace {

const Pickup kDiamond{
    .child = "diamond1", .item = 8, .taken = entryOf(&MyVar::DiamondTakeArr, 1), .completesHotspot = 12};

}  // namespace

const DoorCabinet& PointerDialClip::cabinet() {
    static const DoorCabinet c{.solved = flagOf(&MyVar::BottleDone), .openLabel = "a3", .holds = {kDiamond}};
    return c;
}

// Pairs and marks are kept for the visit only: the dial starts over at every opening.
void PointerDialClip::beginState() {
    for (bool& r : reached_) r = false;
    swinging_ = false;
}

void PointerDialClip::showInside(int frame) {
    if (frame != frameOfLabel(kBehindDoor)) return;
    pairs_.start();
    for (int k = 1; k <= kMarks; ++k)
        if (Clip* lamp = child("cc" + std::to_string(k))) lamp->setAlpha(0);
    if (Clip* centre = child("centerbtn")) centre->setTabEnabled(false);
    // The bottle window tells whether the clue that makes the marks count is known yet, and until it
    // is the dial stands dark, as a gauge without power does; it swings and takes presses all the same.
    const bool powered = host_.record().BottleClue;
    if (Clip* bottle = child("bottle")) bottle->gotoAndStop(powered ? 2 : 1);
    if (Clip* dark = child("unpowered")) dark->setVisible(!powered);
}

void PointerDialClip::showOpen() { pairs_.showSolved(); }


PuzzleGate minigames::pointerDialGate() {
    const DoorCabinet& c = PointerDialClip::cabinet();
    return {.symbol = "Symbol120_370", .thing = "the pointer dial",
            .needs = {catalogue::isSet(&MyVar::BottleClue)}, .solved = c.solved,
            .pickups = c.holds};
}

}  // namespace lv
