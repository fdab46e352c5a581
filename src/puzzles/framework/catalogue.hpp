#pragma once
// The house's catalogue: where each item comes from and goes, what completes each hotspot, the
// boxes of the containers and the clue flags, as tables. Content asks it whether a hotspot or a
// box is done now, so a condition of several parts is written in one place and every clip that
// completes one of its parts asks the same question.
#include "state/my_var.hpp"

namespace lv::catalogue {

// Writes the hotspot's done flag FrmArr[hotspot] when every part of its condition holds; true when
// it is done. A hotspot without a done flag, or a number that is no hotspot, does nothing.
bool completeHotspotIfDone(int hotspot, MyVar& record);
// Marks the box finished (BoxOpenArr[box]) when every part of its condition holds, then tries the
// hotspot whose condition names the box; true when the box is finished.
bool finishBoxIfDone(int box, MyVar& record);

}  // namespace lv::catalogue
