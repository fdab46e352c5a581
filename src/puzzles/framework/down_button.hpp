#pragma once
// The down button a box or a unit carries inside a close-up (Down_btn1, Down_btn2): it clicks as
// every button does, lets go of its handler and takes the player one step back.
#include <functional>

#include "engine/clip.hpp"
#include "puzzles/framework/puzzle_host.hpp"

namespace lv {

void armDownButton(Clip& button, PuzzleHost& host, std::function<void()> back);

}  // namespace lv
