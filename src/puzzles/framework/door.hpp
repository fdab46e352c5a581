#pragma once
// A door in front of content. A tap deselects, disarms it and goes on to what lies behind; a door
// the record remembers is written open first, before anything moves, so a game saved at that
// moment keeps it open. A plain door remembers nothing: every new showing has it shut again.
#include <functional>

#include "engine/clip.hpp"
#include "puzzles/framework/puzzle_host.hpp"
#include "state/record_field.hpp"

namespace lv {

// Arms `door`; `remembers` names where the record keeps it open, or nothing for a plain door.
void armDoor(PuzzleHost& host, Clip& door, bool handCursor, RecordField remembers, std::function<void()> goOn);
// The door child of `owner`, opening onto the frame labelled `opensOnto`; one the record remembers
// open is passed at once.
void armDoorOnto(PuzzleHost& host, Clip& owner, const char* door, const char* opensOnto, RecordField remembers = {});

}  // namespace lv
