#include "puzzles/minigames/rotation_cabinet_clip.hpp"

#include <utility>

#include "engine/stage.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/framework/plain_door.hpp"
#include "puzzles/framework/pickup.hpp"
#include "state/my_var.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv {

namespace {

constexpr int kSlide = 23;
constexpr double kHandleFadeSeconds = 0.4;

const Pickup kScrewdriver{
    .child = "screwdriver2", .item = 24, .taken = entryOf(MyVar::ScrewdriverTakeArr, 2), .completesHotspot = 25};
const Pickup kRod{.child = "rod", .item = 25, .taken = flagOf(MyVar::rodNum), .completesHotspot = 25};

}  // namespace

void RotationCabinetClip::onFrame(int frame) {
    stop();
    if (frame == 1) return showDoor();
    if (frame == frameOfLabel("a2")) return showSlot();
    if (frame == frameOfLabel("a3")) return showRings();
    if (frame == frameOfLabel("a4")) return showOpen();
}

// Until it is solved the door is shut again at every visit; solved, the cabinet stands open.
void RotationCabinetClip::showDoor() {
    if (MyVar::RotateDone) return gotoAndStop("a4");
    armPlainDoor(host_, *this, "door1", "a2");
}

void RotationCabinetClip::showSlot() {
    if (MyVar::slide1_hitted) return gotoAndStop("a3");
    if (Clip* handle = child("handle1")) handle->setAlpha(0);
    if (Clip* slot = child("box1")) armControl(*slot, true, [this] { placeSlide(); });
}

void RotationCabinetClip::placeSlide() {
    Clip* slide = host_.bar().icon(kSlide);
    Clip* slot = child("box1");
    Clip* handle = child("handle1");
    if (!slide || !slot || !handle || slide->currentFrame() != 2 || MyVar::slide1_hitted || hold_.held()) return;
    hold_.lock();
    host_.bar().RemFun();
    MyVar::slide1_hitted = true;
    host_.progressChanged();
    host_.bar().coomonremo();
    disarmControl(*slot);
    handle->setAlpha(0);
    TweenSpec fadeIn;
    fadeIn.alpha = 1;
    fadeIn.onComplete = [this] {
        hold_.unlock();
        gotoAndStop("a3");
    };
    Stage& stage = host_.stage();
    stage.tweens().to(*handle, kHandleFadeSeconds, std::move(fadeIn), stage.nowMs());
}

// The rings and the handle stand as drawn at every entry; only the solving is kept.
void RotationCabinetClip::showRings() {
    endDrag();
    downHit = false;
    if (MyVar::RotateDone) return gotoAndStop("a4");
    armTurning();
}

void RotationCabinetClip::showOpen() {
    endDrag();
    hold_.unlock();
    for (const Pickup* p : {&kScrewdriver, &kRod})
        if (Clip* c = child(p->child)) armPickup(host_, *p, *c);
}


PuzzleGate minigames::rotationCabinetGate() {
    return {.symbol = "Symbol91_549", .items = {{kSlide, flagOf(MyVar::slide1_hitted)}},
            .solved = flagOf(MyVar::RotateDone), .pickups = {kScrewdriver, kRod}};
}

}  // namespace lv
