/*
 * Both ways of arming a door end in one single-use tap; armDoorOnto first skips a door already
 * open, then makes the move to the next frame the tap's last step.
 */
#include "puzzles/framework/door.hpp"

#include <string>
#include <utility>

#include "puzzles/framework/control_arming.hpp"

namespace lv {

void armDoor(PuzzleHost& host, Clip& door, bool handCursor, RecordField remembers, std::function<void()> goOn) {
    armControl(door, handCursor, [&host, &door, remembers, goOn = std::move(goOn)] {
        host.bar().RemFun();
        if (remembers.named()) {
            remembers.set(host.record());
            host.progressChanged();
        }
        disarmControl(door);
        goOn();
    });
}

void armDoorOnto(PuzzleHost& host, Clip& owner, const char* door, const char* opensOnto, RecordField remembers) {
    if (remembers.named() && remembers.isSet(host.record())) return owner.gotoAndStop(opensOnto);
    Clip* d = owner.child(door);
    if (!d) return;
    // The label is copied into a string because the tap runs after this call has returned.
    armDoor(host, *d, true, remembers, [&owner, next = std::string(opensOnto)] { owner.gotoAndStop(next); });
}

}  // namespace lv
