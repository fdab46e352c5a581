#pragma once
// Reads a code lock's controls during one showing of its code state: the counters live here and
// start afresh at every showing, as the dials do.
#include <functional>
#include <memory>

#include "engine/clip.hpp"
#include "puzzles/framework/code.hpp"
#include "puzzles/framework/puzzle_host.hpp"

namespace lv {

class CodeReader {
public:
    virtual ~CodeReader() = default;
    // Arms the controls below `lock`; `tryOpen` is asked each time they show the answer and says
    // whether the lock opened.
    virtual void arm(Clip& lock, std::function<bool()> tryOpen) = 0;
    virtual void disarm() = 0;
    // A colour dial came to rest.
    virtual void check() {}
};

std::unique_ptr<CodeReader> makeCodeReader(const Code& code, PuzzleHost& host);

}  // namespace lv

namespace lv::code_readers {

std::unique_ptr<CodeReader> dials(const Code& code, PuzzleHost& host);
std::unique_ptr<CodeReader> keys(const Code& code, PuzzleHost& host);
std::unique_ptr<CodeReader> colourDials(const Code& code);

// A control sinks a little under the finger and springs back, whatever it was doing.
class PressLook {
public:
    void remember(Clip& c) { baseX_ = c.scaleX(), baseY_ = c.scaleY(); }
    void play(PuzzleHost& host, Clip& c) const;

private:
    double baseX_ = 1, baseY_ = 1;
};

}  // namespace lv::code_readers
