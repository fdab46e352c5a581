#pragma once
// The rotation cabinet's angles as numbers: how the display tree reads a turned clip back, which
// way one pointer move turns the handle, and where the rings and the handle must stand.
namespace lv::rotation_cabinet {

constexpr double kRing1Step = 20, kRing2Step = 30;  // degrees per tap
constexpr double kHandleStep = 2;                   // degrees per pointer move
constexpr int kRing1Target = 80, kRing2Target = 120;
constexpr int kHandleLowest = -65, kHandleHighest = -61;

// Degrees in the range the display tree reports them, -180 (exclusive) to 180.
double normalised(double degrees);
// The angle of the vector (dx, dy) on screen, y down, so it grows clockwise; -180 to 180.
double gestureAngle(double dx, double dy);
// The handle's turn for a move whose gesture angle is `angle` after `last`: against the clock while
// the angle has not grown, with it otherwise.
double handleTurn(double angle, double last);

struct Angles {
    double handle = 0, ring1 = 0, ring2 = 0;
};
// Each angle rounded to whole degrees and read normalised.
bool atTargets(const Angles& a);

}  // namespace lv::rotation_cabinet
