/*
 * Switches the panel between its cover, its displays and its solved state. The buttons armed here
 * lead into the play code, which works on the sides_, lastPressed_ and found_ values that
 * showDisplays resets and returns through "a3" once the last pair is gone. MatchShapeDone makes
 * both the cover and the displays pass straight on to "a3".
 */
#include "puzzles/minigames/shape_match_clip.hpp"

#include "engine/stage.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/framework/plain_door.hpp"
#include "puzzles/framework/pickup.hpp"
#include "state/my_var.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv {

namespace {

constexpr int kHotspot = 23;

const Pickup& diamond() {
    // Built on the first call, so its reference to DiamondTakeArr is not taken during this file's
    // static initialisation.
    static const Pickup p{.child = "diamond2", .item = 10, .taken = entryOf(MyVar::DiamondTakeArr, 2),
                          .completesHotspot = kHotspot};
    return p;
}

}  // namespace

void ShapeMatchClip::onFrame(int frame) {
    stop();
    // Nothing of a step or a pair found carries over into another state.
    host_.stage().tweens().killOf(*this);
    // pairGone goes to "a3" with the hold still on after the last pair, so without this the
    // diamond would appear with input locked.
    hold_.unlock();
    if (frame == 1) return showCover();
    if (frame == frameOfLabel("a2")) return showDisplays();
    if (frame == frameOfLabel("a3")) return showSolved();
}

void ShapeMatchClip::showCover() {
    if (MyVar::MatchShapeDone) return gotoAndStop("a3");
    armPlainDoor(host_, *this, "door1", "a2");
}

// Every visit starts with all ten pairs in play.
void ShapeMatchClip::showDisplays() {
    sides_ = {shape_match::startSide(), shape_match::startSide()};
    // checkPair wraps the side named here when the shapes do not match, so it needs a value before
    // the first press.
    lastPressed_ = kLeft;
    found_ = 0;
    if (MyVar::MatchShapeDone) return gotoAndStop("a3");
    for (Side s : {kLeft, kRight}) {
        // Shape numbers double as frame numbers. Both sides open on 1, which is no pair, since
        // left 1 needs right 10.
        if (Clip* shapes = display(s)) shapes->gotoAndStop(shape_match::shown(sides_[s]));
        if (Clip* button = child(s == kLeft ? "c1" : "c2")) {
            if (Clip* face = button->child("cc")) face->setTabEnabled(false);
            armControl(*button, true, [this, s] { press(s); });
        }
    }
    if (Clip* beam = child("Laser")) beam->setVisible(false);
}

void ShapeMatchClip::showSolved() {
    // pairGone sets this with the win as well; repeating it gives the clue even when the panel is
    // entered with only MatchShapeDone set.
    MyVar::BottleClue = true;
    host_.progressChanged();
    if (Clip* reward = child(diamond().child)) armPickup(host_, diamond(), *reward);
}


PuzzleGate minigames::shapeMatchGate() {
    return {.symbol = "Symbol45copy_556", .solved = flagOf(MyVar::MatchShapeDone), .gives = {flagOf(MyVar::BottleClue)},
            .pickups = {diamond()}};
}

}  // namespace lv
