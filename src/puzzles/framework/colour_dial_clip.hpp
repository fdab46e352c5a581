#pragma once
// A colour dial: six turns of five frames, each turn ending at rest on its colour. A turn holds
// input from its first frame to its fourth, so a finger cannot start the next turn mid-way; at
// rest the dial asks its lock to check the colours.
#include <string>

#include "engine/clip.hpp"
#include "puzzles/framework/input_hold.hpp"

namespace lv {

// The lock that holds colour dials.
class ColourDialParent {
public:
    virtual ~ColourDialParent() = default;
    virtual void check_fun() = 0;
};

class ColourDialClip : public Clip {
public:
    static constexpr int kTurns = 6;
    static constexpr int kFramesPerTurn = 5;

    explicit ColourDialClip(PuzzleHost& host) : hold_(host, *this), record_(host.record()) {}
    void onFrame(int frame) override;
    // The next turn: after the sixth comes the first again.
    void turn();

    int Count = 0;  // the last turn, 0 before the first
    int num = 0;    // its place on the lock, 1 to 3

private:
    InputHold hold_;
    const MyVar& record_;
};

}  // namespace lv
