#include "puzzles/framework/colour_dial_clip.hpp"

#include "state/my_var.hpp"

namespace lv {

void ColourDialClip::turn() {
    ++Count;
    if (Count > kTurns) Count = 1;
    gotoAndPlay("b" + std::to_string(Count));
}

void ColourDialClip::onFrame(int frame) {
    if (frame <= 1) return stop();
    int step = (frame - 2) % kFramesPerTurn;  // 0 is a turn's first frame, 4 its rest
    if (step == 0) hold_.lock();
    if (step == 3) hold_.unlock();
    if (step != 4) return;
    stop();
    if (record_.ColorDone) return;
    // The sixth rest is the same colour as the first frame, which the dial goes back to: it rests
    // there, reporting the sixth colour, before the lock reads it.
    if (frame == totalFrames()) gotoAndStop(1);
    if (auto* lock = dynamic_cast<ColourDialParent*>(parent())) lock->check_fun();
}

}  // namespace lv
