#pragma once
// The pointer dial of the sitting-room cabinet: behind its cover two pairs of tiles wake the centre
// button, which sets a pointer swinging over four numbered marks. Pressing it while the pointer is
// on mark 1, then 2, 3 and 4 lights their lamps and opens on a diamond, but only once the bottle
// clue of the shape-match puzzle is known.
#include "engine/clip.hpp"
#include "puzzles/framework/input_hold.hpp"
#include "puzzles/minigames/minigame_host.hpp"
#include "puzzles/minigames/pair_match.hpp"

namespace lv {

class PointerDialClip : public Clip {
public:
    static constexpr int kMarks = 4;
    static constexpr double kSwingSeconds = 3, kSwingAngle = 120;
    static constexpr double kToOpenMs = 500;

    explicit PointerDialClip(MinigameHost& host)
        : host_(host), hold_(host, *this), pairs_(host, *this, hold_, pointerDialTiles(), [this] { armCentre(); }) {}
    void onFrame(int frame) override;

private:
    void showCover();
    void showDial();
    void showOpen();

    // The centre button and the swing (pair_match_pointer_swing.cpp)
    void armCentre();
    void centerFun();
    void swing(double toAngle);
    bool tipOn(const char* mark) const;
    void markHit();

    MinigameHost& host_;
    InputHold hold_;
    PairMatch pairs_;
    bool reached_[kMarks] = {};  // marks 1..4 reached this visit
    bool swinging_ = false;
};

}  // namespace lv
