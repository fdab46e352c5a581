#pragma once
// The front door, the last puzzle of the house: a cover over its lock, the lock that takes the torn
// strip (item 41), an inner door over a frame for the five paper strips, the door itself in two
// taps, and the escape. Every step is in the record, so a visit resumes at the first one not done.
#include <functional>

#include "engine/clip.hpp"
#include "puzzles/framework/input_hold.hpp"
#include "puzzles/minigames/minigame_host.hpp"
#include "state/content_targets.hpp"

namespace lv {

class ExitDoorClip : public Clip, public PaperStripFrame {
public:
    explicit ExitDoorClip(MinigameHost& host);
    void onFrame(int frame) override;
    // The bar has matched the selected strip (PaperCount) to this frame: it goes into its slot.
    void PaperHittedFun() override;

private:
    void atStart();
    void atLock();
    void atInnerDoor();
    void atStripFrame();
    void doorStep();
    void atDoor();
    void escapeBegins();
    void escapeEnds();

    void insertStrip(Clip& lock);
    void showPlacedStrips();
    Clip* strip(int item) const;
    void fadeIn(Clip& c, std::function<void()> then);

    MinigameHost& host_;
    InputHold hold_;
};

}  // namespace lv
