/*
 * Picks the reader that matches a lock's kind of code, and plays the press effect: a jump to 86%
 * size, then 0.18 seconds back.
 */
#include "puzzles/framework/code_reader.hpp"

#include "engine/stage.hpp"

namespace lv {

std::unique_ptr<CodeReader> makeCodeReader(const Code& code, PuzzleHost& host) {
    switch (code.kind) {
        case Code::Kind::Dials: return code_readers::dials(code, host);
        case Code::Kind::Keys: return code_readers::keys(code, host);
        case Code::Kind::ColourDials: return code_readers::colourDials(code);
    }
    return nullptr;
}

namespace code_readers {

void PressLook::play(PuzzleHost& host, Clip& c) const {
    constexpr double kSink = 0.86;
    constexpr double kSeconds = 0.18;
    // Scaled from the remembered size, so a second press mid-spring sinks to 0.86 again, not 0.86
    // of an already shrunken control.
    c.setScaleX(baseX_ * kSink);
    c.setScaleY(baseY_ * kSink);
    TweenSpec back;
    back.scaleX = baseX_;
    back.scaleY = baseY_;
    host.stage().tweens().to(c, kSeconds, back, host.stage().nowMs());
}

}  // namespace code_readers

}  // namespace lv
