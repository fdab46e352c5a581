/*
 * Does the angle arithmetic for the turning code, from reading a gesture to judging where the
 * rings and handle rest.
 */
#include "puzzles/minigames/rotation_cabinet_angles.hpp"

#include <cmath>
#include <numbers>

namespace lv::rotation_cabinet {

double normalised(double degrees) {
    // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough:
    // 270 becomes -90, -190 becomes 170, and -180 becomes 180.
    double a = std::fmod(degrees, 360.0);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

double gestureAngle(double dx, double dy) { return std::atan2(dy, dx) * 180.0 / std::numbers::pi; }

double handleTurn(double angle, double last) { return angle <= last ? -kHandleStep : kHandleStep; }

bool atTargets(const Angles& a) {
    // The window spans five whole degrees, so a handle turning by 2 cannot jump over it.
    const long handle = std::lround(normalised(a.handle));
    return handle >= kHandleLowest && handle <= kHandleHighest && std::lround(normalised(a.ring1)) == kRing1Target &&
           std::lround(normalised(a.ring2)) == kRing2Target;
}

}  // namespace lv::rotation_cabinet
