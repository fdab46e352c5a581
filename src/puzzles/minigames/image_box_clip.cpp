/*
 * Sends each state of the box to the method that arms its controls: the small view, the door, then
 * the fitting, the selector and the open box, found by label. The fitting and the selector jump
 * ahead when the record shows them done, so a later visit passes through them. The gate describes
 * the same box by its items, solved flag and rewards.
 */
#include "puzzles/minigames/image_box_clip.hpp"

#include "puzzles/framework/box_container.hpp"
#include "puzzles/framework/door.hpp"
#include "puzzles/framework/pickup.hpp"
#include "state/my_var.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv {

namespace {

constexpr int kDoor = 4;  // the box's entry of OpenArr
constexpr int kBox = 6;

const Pickup kCard{.child = "card1", .item = 27, .taken = entryOf(&MyVar::CardTakeArr, 1), .finishesBox = kBox};
const Pickup kPaper{.child = "paper3", .item = 28, .taken = entryOf(&MyVar::PaperTakeArr, 3), .finishesBox = kBox};

}  // namespace

void ImageBoxClip::onFrame(int frame) {
    stop();
    if (frame == 1) return showSmall();
    if (frame == 2) return showDoor();
    if (frame == frameOfLabel(kFittingLabel)) return showFitting();
    if (frame == frameOfLabel(kSelectorLabel)) return showSelector();
    if (frame == frameOfLabel(kOpenLabel)) return showOpen();
}

// Finished or not, the box waits small in the chest; the container decides whether it opens.
void ImageBoxClip::showSmall() { host_.arrows().showDownArrow(true); }

void ImageBoxClip::showDoor() {
    host_.arrows().showDownArrow(false);
    armBack();
    armDoorOnto(host_, *this, "open4door", kFittingLabel, entryOf(&MyVar::OpenArr, kDoor));
}

void ImageBoxClip::showOpen() {
    host_.arrows().showDownArrow(false);
    armBack();
    // Ends the hold that confirm() took before its delay, so the rewards can be tapped.
    hold_.unlock();
    for (const Pickup* p : {&kCard, &kPaper})
        if (Clip* reward = child(p->child)) armPickup(host_, *p, *reward);
}

void ImageBoxClip::armBack() {
    armBoxBackButton(*this, host_);
}


// Items 25 and 26 and their flags must match the fitting's own table, since fit() sets those
// flags.
PuzzleGate minigames::imageBoxGate() {
    return {.symbol = "Symbol64_441", .thing = "the red picture box in the chest",
            .items = {{25, flagOf(&MyVar::rod_hitted)}, {26, flagOf(&MyVar::screw_hitted)}},
            .solved = flagOf(&MyVar::ImageDone),
            .pickups = {kCard, kPaper}};
}

}  // namespace lv
