#pragma once
// The exit door's two played stretches, the unlocking and the escape, move its children frame by
// frame. Each moving child follows a curve of the frame number, eased between keys and held before
// the first key and after the last, so a frame shows the same pose whether it was played through or
// built afresh on a later visit.
namespace lv {

class Clip;

namespace exit_door {

// Poses the children of the door for `frame`; a child that frame does not hold is left alone.
void pose(Clip& door, int frame);

}  // namespace exit_door

}  // namespace lv
