#pragma once
// The house's catalogue: where each item comes from and goes, what completes each hotspot, the
// boxes of the containers and the clue flags, as tables. Content asks it whether a hotspot or a
// box is done now, so a condition of several parts is written in one place.
namespace lv::catalogue {

// Writes the hotspot's done flag when every part of its condition holds; true when it is done.
bool completeHotspotIfDone(int hotspot);
// Marks the box finished when every part of its condition holds; true when it is finished.
bool finishBoxIfDone(int box);

}  // namespace lv::catalogue
