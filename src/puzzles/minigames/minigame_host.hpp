#pragma once
// What the mini-puzzles need of the main game object beyond what every piece of puzzle content
// does.
#include "puzzles/framework/puzzle_host.hpp"

namespace lv {

class MinigameHost : public PuzzleHost {
public:
    using PuzzleHost::PuzzleHost;
    // The escape: both timers stop, the navigation and menu buttons and the item icons are disarmed.
    virtual void allremovedfuns() = 0;
    // The main object moves on to the escape screen.
    virtual void showEscapeScreen() = 0;
};

}  // namespace lv
