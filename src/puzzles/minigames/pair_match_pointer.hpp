#pragma once
// The pointer dial of the sitting-room cabinet: behind its cover two pairs of tiles wake the centre
// button, which sets a pointer swinging over four numbered marks. Pressing it while the pointer is
// on mark 1, then 2, 3 and 4 lights their lamps and opens on a diamond, but only once the bottle
// clue of the shape-match puzzle is known.
#include "engine/clip.hpp"
#include "puzzles/framework/door_cabinet.hpp"
#include "puzzles/minigames/minigame_host.hpp"
#include "puzzles/minigames/pair_match.hpp"

namespace lv {

class PointerDialClip : public DoorCabinetClip {
public:
    static constexpr int kMarks = 4;
    static constexpr double kSwingSeconds = 3, kSwingAngle = 120;
    static constexpr double kToOpenMs = 500;

    static const DoorCabinet& cabinet();
    explicit PointerDialClip(MinigameHost& host)
        : DoorCabinetClip(host, cabinet()), host_(host),
          pairs_(host, *this, hold_, pointerDialTiles(), [this] { armCentre(); }) {}

private:
    // The door is its cover, the inside the dial.
    void beginState() override;
    void showInside(int frame) override;
    void showOpen() override;

    // The centre button and the swing (pair_match_pointer_swing.cpp)
    void armCentre();
    void centerFun();
    void swing(double toAngle);
    bool tipOn(const char* mark) const;
    void markHit();

    MinigameHost& host_;
    PairMatch pairs_;
    bool reached_[kMarks] = {};  // marks 1..4 reached this visit
    bool swinging_ = false;
};

}  // namespace lv
