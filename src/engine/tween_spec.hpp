#pragma once
// What a tween moves a clip to, and how.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/clip.hpp"

namespace lv {

enum class Ease { Default, BounceOut, SineIn, Linear };  // Default eases out (quadratic)

struct TweenSpec {
    std::optional<double> x, y, scaleX, scaleY, alpha, rotation;
    std::optional<Glow> glow;   // the glow to reach; starts from the clip's glow, or none (alpha 0)
    std::vector<Point> bezier;  // moves x/y along a path through these points
    Ease ease = Ease::Default;
    std::function<void()> onComplete;
};

using TweenId = std::uint64_t;

}  // namespace lv
