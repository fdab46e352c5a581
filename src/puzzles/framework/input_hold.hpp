#pragma once
// Input switched off by one content clip: only the clip that took it gives it back, and a clip that
// leaves the stage while holding it (its close-up closed, the game left) gives it back just after.
#include <memory>

#include "puzzles/framework/puzzle_host.hpp"

namespace lv {

class InputHold {
public:
    explicit InputHold(PuzzleHost& host) : host_(host) {}
    ~InputHold();
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    void lock();
    // Does nothing unless this hold switched input off: another part may hold it by then.
    void unlock();
    bool held() const { return held_; }

private:
    PuzzleHost& host_;
    bool held_ = false;
    std::weak_ptr<Clip> main_;
};

}  // namespace lv
