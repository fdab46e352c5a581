#pragma once
// Pieces of artwork with no behaviour but how they meet the pointer: overlays that let taps fall
// through to what lies below, buttons that do nothing and stay out of keyboard focus, and a
// picture held leaning back in depth.
#include <vector>

#include "engine/clip.hpp"

namespace lv {

struct InertPiece {
    const char* symbol;
    bool letsTapsThrough = false;  // the clip and all it holds are out of pointer input
    int quietButtonFrame = 0;      // on this frame its child `aa` leaves keyboard focus
    bool stops = false;            // otherwise an animation in its frames plays on
    double leanDegrees = 0;        // its child `ncNew1` turned about the horizontal axis
};

const std::vector<InertPiece>& inertPieces();

class InertPieceClip : public Clip {
public:
    explicit InertPieceClip(const InertPiece& piece) : piece_(piece) {}
    void onFrame(int frame) override;

private:
    const InertPiece& piece_;
};

}  // namespace lv
