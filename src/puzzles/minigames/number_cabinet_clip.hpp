#pragma once
// The number cabinet of the bedroom: behind its door sixteen number tiles stand in eight pairs.
// Two taps exchange neighbouring tiles; once every pair adds up to 8 the board swings aside on the
// second remote.
#include <array>

#include "engine/clip.hpp"
#include "puzzles/framework/door_cabinet.hpp"
#include "puzzles/framework/puzzle_host.hpp"
#include "puzzles/minigames/number_cabinet_rules.hpp"

namespace lv {

class NumberCabinetClip : public DoorCabinetClip {
public:
    // The selected tile's glow.
    static constexpr Glow kSelectedGlow{
        .color = 0xFFFF00, .alpha = 1, .blurX = 7, .blurY = 7, .strength = 4, .inner = true};

    static const DoorCabinet& cabinet();
    explicit NumberCabinetClip(PuzzleHost& host) : DoorCabinetClip(host, cabinet()), host_(host) {}

private:
    // The states (number_cabinet_clip.cpp)
    void beginState() override;
    void showInside(int frame) override;

    // Playing the board (number_cabinet_play.cpp)
    Clip* tile(int n) const;
    number_cabinet::Layout layout() const;
    void tapTile(int n);
    void select(int n);
    void cancelSelection();
    void exchange();
    void exchanged(int a, int b, int frameA, int frameB);
    void clearGlowsButSelection();
    void winIfSolved();

    PuzzleHost& host_;
    int temp = 0;        // the first tile tapped, or 0
    int secondclip = 0;  // its neighbour tapped next, while the two change places, or 0
    std::array<Point, number_cabinet::kTiles> home_{};
};

}  // namespace lv
