#pragma once
// The shape-match panel of hotspot 23: behind a cover, two displays each stepped by its own button;
// whenever they show the two halves of one shape a beam flashes and the pair leaves play. All ten
// pairs found give the clue of the pointer puzzle and a diamond.
#include <array>

#include "engine/clip.hpp"
#include "puzzles/framework/door_cabinet.hpp"
#include "puzzles/minigames/minigame_host.hpp"
#include "puzzles/minigames/shape_match_rules.hpp"

namespace lv {

class ShapeMatchClip : public DoorCabinetClip {
public:
    static constexpr double kFadeOutSeconds = 0.3, kFadeInSeconds = 0.5;
    static constexpr double kBeamMs = 300, kPairFadeSeconds = 0.8, kNextCheckMs = 801, kToSolvedMs = 500;

    static const DoorCabinet& cabinet();
    explicit ShapeMatchClip(MinigameHost& host) : DoorCabinetClip(host, cabinet()), host_(host) {}

private:
    enum Side { kLeft, kRight };

    // The states (shape_match_clip.cpp): the door is its cover, the inside the two displays.
    void beginState() override;
    void showInside(int frame) override;
    void showOpen() override;

    // The play (shape_match_play.cpp)
    Clip* display(Side s) const;
    void press(Side s);
    void stepped(Side s);
    void checkPair();
    void pairFound();
    void pairGone();
    void takePairOut();
    void disarmButtons();

    MinigameHost& host_;  // the input hold is on over every step and every pair found
    std::array<shape_match::Side, 2> sides_{};
    Side lastPressed_ = kLeft;
    int found_ = 0;
};

}  // namespace lv
