/*
 * Runs the states of a cabinet whose slot must take an item before its dials can be turned.
 * Beginning a state drops any drag; the slot state then waits for a tap or, with the item already
 * placed, jumps straight to the rings, where the turning code takes over. A correct item is
 * recorded first, then the handle fades in and the rings follow.
 */
#include "puzzles/minigames/rotation_cabinet_clip.hpp"

#include <utility>

#include "engine/stage.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/framework/pickup.hpp"
#include "state/my_var.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv {

namespace {

constexpr int kSlide = 23;
constexpr double kHandleFadeSeconds = 0.4;

const Pickup kScrewdriver{
    .child = "screwdriver2", .item = 24, .taken = entryOf(&MyVar::ScrewdriverTakeArr, 2), .completesHotspot = 25};
const Pickup kRod{.child = "rod", .item = 25, .taken = flagOf(&MyVar::rodNum), .completesHotspot = 25};

}  // namespace

const DoorCabinet& RotationCabinetClip::cabinet() {
    static const DoorCabinet c{.solved = flagOf(&MyVar::RotateDone), .openLabel = kOpenLabel, .holds = {kScrewdriver, kRod}};
    return c;
}

// The rings and the handle stand as drawn at every entry; only the solving is kept.
void RotationCabinetClip::beginState() {
    endDrag();
    // RotCheckFun ignores the angles until the handle has been pressed again, so turning the rings
    // alone cannot solve the cabinet.
    downHit = false;
}

void RotationCabinetClip::showInside(int frame) {
    if (frame == frameOfLabel(kBehindDoor)) return showSlot();
    if (frame == frameOfLabel(kRingsLabel)) return armTurning();
}

void RotationCabinetClip::showSlot() {
    if (host_.record().slide1_hitted) return gotoAndStop(kRingsLabel);
    if (Clip* handle = child("handle1")) handle->setAlpha(0);
    if (Clip* slot = child("box1")) armControl(*slot, true, [this] { placeSlide(); });
}

void RotationCabinetClip::placeSlide() {
    Clip* slide = host_.bar().icon(kSlide);
    Clip* slot = child("box1");
    Clip* handle = child("handle1");
    if (!slot || !handle || host_.record().slide1_hitted || hold_.held()) return;
    if (!slide || slide->currentFrame() != 2) return host_.refuse(*this);
    hold_.lock();
    host_.bar().RemFun();
    // Recorded before the fade, so a player who leaves midway finds the rings on return and is not
    // asked for the slide again.
    host_.record().slide1_hitted = true;
    host_.progressChanged();
    host_.bar().coomonremo();
    disarmControl(*slot);
    handle->setAlpha(0);
    TweenSpec fadeIn;
    fadeIn.alpha = 1;
    fadeIn.onComplete = [this] {
        // The hold must go before the rings show, because MoveFun drops taps while it is held.
        hold_.unlock();
        gotoAndStop(kRingsLabel);
    };
    Stage& stage = host_.stage();
    stage.tweens().to(*handle, kHandleFadeSeconds, std::move(fadeIn), stage.nowMs());
}

PuzzleGate minigames::rotationCabinetGate() {
    const DoorCabinet& c = RotationCabinetClip::cabinet();
    return {.symbol = "Symbol91_549", .thing = "the dial cabinet",
            .items = {{kSlide, flagOf(&MyVar::slide1_hitted)}}, .solved = c.solved,
            .pickups = c.holds};
}

}  // namespace lv
