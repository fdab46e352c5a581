#pragma once
// Input held by one content clip for itself: only that clip lets go of its hold, and the hold ends
// as the clip leaves the stage (its close-up closed, the view or game left).
#include "puzzles/framework/puzzle_host.hpp"

namespace lv {

class InputHold {
public:
    InputHold(PuzzleHost& host, const Clip& owner) : host_(host), owner_(owner) {}
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    void lock() { host_.DisabledFunc(owner_); }
    void unlock() { host_.EnabledFunc(owner_); }
    bool held() const;

private:
    PuzzleHost& host_;
    const Clip& owner_;
};

}  // namespace lv
