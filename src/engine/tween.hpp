#pragma once
// Tweens of clip properties over seconds of virtual time.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/clip.hpp"

namespace lv {

enum class Ease { Default, BounceOut, SineIn, Linear };  // Default eases out (quadratic)

double applyEase(Ease e, double t);  // t in 0..1
// A path from `start` through every point of `through` (the last is the end), built of quadratic pieces.
Point bezierPoint(Point start, const std::vector<Point>& through, double t);

struct TweenSpec {
    std::optional<double> x, y, scaleX, scaleY, alpha, rotation;
    std::optional<Glow> glow;   // the glow to reach; starts from the clip's glow, or none (alpha 0)
    std::vector<Point> bezier;  // moves x/y along a path through these points
    Ease ease = Ease::Default;
    std::function<void()> onComplete;
};

using TweenId = std::uint64_t;

class Tweens {
public:
    // A property already tweened on that clip is taken over by the new tween.
    TweenId to(Clip& clip, double seconds, TweenSpec spec, double nowMs);
    void killAll();
    bool active(TweenId id) const;
    bool empty() const { return list_.empty(); }
    std::size_t size() const { return list_.size(); }
    std::optional<double> nextEnd() const;
    // Applies every tween at time `now`; completions run in start order.
    void update(double now);

private:
    enum Channel : unsigned { kX = 1, kY = 2, kScaleX = 4, kScaleY = 8, kAlpha = 16, kRotation = 32, kGlow = 64 };
    struct Running {
        TweenId id;
        std::weak_ptr<Clip> target;
        unsigned channels = 0;
        double start = 0, duration = 0;
        TweenSpec spec;
        double x0 = 0, y0 = 0, sx0 = 1, sy0 = 1, a0 = 1, r0 = 0;
        Glow glow0;
    };
    static void apply(Running& r, Clip& c, double eased);

    std::vector<Running> list_;
    TweenId nextId_ = 1;
};

}  // namespace lv
