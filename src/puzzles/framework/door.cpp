#include "puzzles/framework/plain_door.hpp"

#include <string>

#include "puzzles/framework/control_arming.hpp"

namespace lv {

void armPlainDoor(PuzzleHost& host, Clip& owner, const char* door, const char* opensOnto) {
    Clip* d = owner.child(door);
    if (!d) return;
    armControl(*d, true, [&host, &owner, d, next = std::string(opensOnto)] {
        host.RemFun();
        disarmControl(*d);
        owner.gotoAndStop(next);
    });
}

}  // namespace lv
