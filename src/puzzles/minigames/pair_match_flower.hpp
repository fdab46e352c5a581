#pragma once
// The flower cabinet of the study: nine numbered tiles on the left go with nine dotted tiles on the
// right. Matching all nine makes the flower door glow red and open on a spanner.
#include "engine/clip.hpp"
#include "puzzles/framework/input_hold.hpp"
#include "puzzles/minigames/minigame_host.hpp"
#include "puzzles/minigames/pair_match.hpp"

namespace lv {

class FlowerCabinetClip : public Clip {
public:
    static constexpr double kGlowInSeconds = 0.5, kGlowOutSeconds = 0.9;

    explicit FlowerCabinetClip(MinigameHost& host)
        : host_(host), hold_(host, *this), pairs_(host, *this, hold_, flowerCabinetTiles(), [this] { doorGlow(); }) {}
    void onFrame(int frame) override;

private:
    void showTiles();
    void showOpen();
    void doorGlow();

    MinigameHost& host_;
    InputHold hold_;
    PairMatch pairs_;
};

}  // namespace lv
