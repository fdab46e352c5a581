#pragma once
// A door that remembers nothing: a tap deselects, disarms it and moves its clip on to the state
// behind it, so every new showing has it shut again.
#include "engine/clip.hpp"
#include "puzzles/framework/puzzle_host.hpp"

namespace lv {

void armPlainDoor(PuzzleHost& host, Clip& owner, const char* door, const char* opensOnto);

}  // namespace lv
