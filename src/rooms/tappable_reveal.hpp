#pragma once
// Shows what can be tapped: a finger held still on an empty spot, or the H key, lights every armed
// hotspot of the view shown (in a close-up, every armed thing in it) for a moment.
#include <vector>

#include "engine/clip.hpp"
#include "engine/geometry.hpp"
#include "engine/timers.hpp"

namespace lv {

class Rooms;
class Stage;

class TappableReveal {
public:
    static constexpr double kHoldMs = 600;
    static constexpr double kLitMs = 1500;
    static constexpr double kStillWithin = 12;  // design units a held finger may wander
    static constexpr Glow kGlow{.color = 0xffc93c, .alpha = 1, .blurX = 18, .blurY = 18, .strength = 5};

    explicit TappableReveal(Rooms& rooms) : rooms_(rooms) {}
    // Follows the presses of the stage from now on.
    void listen(Stage& stage, const Clip& owner);
    // Lights them now.
    void reveal();
    // The clips a reveal lights now: the view's armed hotspots, or what is armed in the open close-up.
    std::vector<Clip*> tappable() const;

private:
    void pressed(Stage& stage, const PointerEvent& e);

    Rooms& rooms_;
    const Clip* owner_ = nullptr;
    TimerId hold_ = 0;
    Point from_{};
};

}  // namespace lv
