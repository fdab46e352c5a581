/*
 * One frame script runs the cabinet, choosing at each frame between the open cabinet, the jump
 * there once solved, the door and the puzzle.
 */
#include "puzzles/framework/door_cabinet.hpp"

#include "engine/stage.hpp"
#include "puzzles/framework/door.hpp"

namespace lv {

void DoorCabinetClip::onFrame(int frame) {
    stop();
    beginState();
    // Tested before the solved record: a solved cabinet already on its open frame would otherwise
    // jump there again and never arm its pickups.
    if (frame == frameOfLabel(cabinet_.openLabel)) {
        hold_.unlock();  // whichever way the cabinet opened
        showOpen();
        for (const Pickup& p : cabinet_.holds)
            if (Clip* c = child(p.child)) armPickup(cabinetHost_, p, *c);
        return;
    }
    if (cabinet_.solved.isSet(cabinetHost_.record())) return goOpen();
    if (frame == 1) return armDoorOnto(cabinetHost_, *this, kDoor, kBehindDoor);
    showInside(frame);
}

void DoorCabinetClip::markSolved() {
    hold_.lock();
    cabinet_.solved.set(cabinetHost_.record());
    cabinetHost_.progressChanged();
}

void DoorCabinetClip::openAfter(double ms) { cabinetHost_.stage().timers().after(ms, [this] { goOpen(); }, this); }

}  // namespace lv
