#include "puzzles/minigames/pair_match_pointer.hpp"

#include <string>

#include "puzzles/framework/plain_door.hpp"
#include "puzzles/framework/pickup.hpp"
#include "state/my_var.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv {

namespace {

const Pickup kDiamond{
    .child = "diamond1", .item = 8, .taken = entryOf(MyVar::DiamondTakeArr, 1), .completesHotspot = 12};

}  // namespace

void PointerDialClip::onFrame(int frame) {
    stop();
    if (frame == 1) return showCover();
    if (frame == frameOfLabel("a2")) return showDial();
    if (frame == frameOfLabel("a3")) return showOpen();
}

void PointerDialClip::showCover() {
    if (MyVar::BottleDone) return gotoAndStop("a3");
    armPlainDoor(host_, *this, "door1", "a2");
}

// Pairs and marks are kept for the visit only: the dial starts over at every opening.
void PointerDialClip::showDial() {
    for (bool& r : reached_) r = false;
    swinging_ = false;
    if (MyVar::BottleDone) return gotoAndStop("a3");
    pairs_.start();
    for (int k = 1; k <= kMarks; ++k)
        if (Clip* lamp = child("cc" + std::to_string(k))) lamp->setAlpha(0);
    if (Clip* centre = child("centerbtn")) centre->setTabEnabled(false);
    // The bottle window tells whether the clue that makes the marks count is known yet.
    if (Clip* bottle = child("bottle")) bottle->gotoAndStop(MyVar::BottleClue ? 2 : 1);
}

void PointerDialClip::showOpen() {
    pairs_.showSolved();
    hold_.unlock();
    if (Clip* diamond = child("diamond1")) armPickup(host_, kDiamond, *diamond);
}


PuzzleGate minigames::pointerDialGate() {
    return {.symbol = "Symbol120_370", .needs = {catalogue::isSet(MyVar::BottleClue)},
            .solved = flagOf(MyVar::BottleDone), .pickups = {kDiamond}};
}

}  // namespace lv
