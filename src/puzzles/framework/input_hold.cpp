#include "puzzles/framework/input_hold.hpp"

#include "engine/clip.hpp"
#include "engine/stage.hpp"

namespace lv {

InputHold::~InputHold() {
    if (!held_) return;
    auto main = main_.lock();
    if (!main) return;  // the whole game is going
    PuzzleHost* host = &host_;
    // Not now: the tree is being rebuilt around the clip that held it.
    host->stage().timers().after(0, [host] { host->EnabledFunc(); }, main.get());
}

void InputHold::lock() {
    main_ = host_.mainClip().weak_from_this();
    host_.DisabledFunc();
    held_ = true;
}

void InputHold::unlock() {
    if (!held_) return;
    host_.EnabledFunc();
    held_ = false;
}

}  // namespace lv
