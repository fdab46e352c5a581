/*
 * Sets up the states of a panel where two displays are stepped until they show matching halves.
 * Beginning a state resets the play, the inside state shows each side's current shape and arms its
 * button, and from there presses drive the game until the last pair is found and the panel opens.
 */
#include "puzzles/minigames/shape_match_clip.hpp"

#include "engine/stage.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/framework/pickup.hpp"
#include "state/my_var.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv {

namespace {

constexpr int kHotspot = 23;

const Pickup kDiamond{
    .child = "diamond2", .item = 10, .taken = entryOf(&MyVar::DiamondTakeArr, 2), .completesHotspot = kHotspot};

}  // namespace

const DoorCabinet& ShapeMatchClip::cabinet() {
    static const DoorCabinet c{.solved = flagOf(&MyVar::MatchShapeDone), .openLabel = "a3", .holds = {kDiamond}};
    return c;
}

// Nothing of a step or a pair found carries over into another state, and every visit starts with
// all ten pairs in play.
void ShapeMatchClip::beginState() {
    host_.stage().tweens().killOf(*this);
    // A step or pair cut off midway leaves the input locked, and its own unlock cannot be counted
    // on once its tweens are killed.
    hold_.unlock();
    sides_ = {shape_match::startSide(), shape_match::startSide()};
    lastPressed_ = kLeft;
    found_ = 0;
}

void ShapeMatchClip::showInside(int frame) {
    if (frame != frameOfLabel(kBehindDoor)) return;
    for (Side s : {kLeft, kRight}) {
        // Both sides start on shape 1 and a pair's numbers add up to 11, so the opening display is
        // no match.
        if (Clip* shapes = display(s)) shapes->gotoAndStop(shape_match::shown(sides_[s]));
        if (Clip* button = child(s == kLeft ? "c1" : "c2")) {
            if (Clip* face = button->child("cc")) face->setTabEnabled(false);
            armControl(*button, true, [this, s] { press(s); });
        }
    }
    if (Clip* beam = child("Laser")) beam->setVisible(false);
}

void ShapeMatchClip::showOpen() {
    host_.record().BottleClue = true;
    host_.progressChanged();
}


PuzzleGate minigames::shapeMatchGate() {
    const DoorCabinet& c = ShapeMatchClip::cabinet();
    return {.symbol = "Symbol45copy_556", .thing = "the shape panel",
            .solved = c.solved, .gives = {flagOf(&MyVar::BottleClue)}, .pickups = c.holds};
}

}  // namespace lv
