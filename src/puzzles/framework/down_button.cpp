/*
 * Arms a button for a single step: it is already disarmed when the step back runs.
 */
#include "puzzles/framework/down_button.hpp"

#include <utility>

#include "puzzles/framework/control_arming.hpp"

namespace lv {

void armDownButton(Clip& button, PuzzleHost& host, std::function<void()> back) {
    armControl(button, true, [&button, &host, back = std::move(back)] {
        host.playSound("Button");
        disarmControl(button);
        back();
    });
}

}  // namespace lv
