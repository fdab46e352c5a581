#pragma once
// Hotspot 5 of the main view: the junction that, once the dot-line puzzle has opened it, is the
// way on to "f1" and "f2", with the tower unit that opens the way up.
#include "engine/clip.hpp"
#include "puzzles/minigames/minigame_host.hpp"

namespace lv {

class JunctionHotspot : public Clip {
public:
    explicit JunctionHotspot(MinigameHost& host) : host_(host) {}
    void onFrame(int frame) override;
    // The door routine: the open passage, the tower unit and the inner arrows, as far as the
    // record has got. The first time after the dot-line puzzle is won it opens the passage for good.
    void DoorFun();
    // The nail panel `box1` has reached its solved state: right after the win the passage opens.
    void nailPanelSolved();

private:
    void armInnerArrows();

    MinigameHost& host_;
};

}  // namespace lv
