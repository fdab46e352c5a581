#pragma once
// Tweens of clip properties over seconds of virtual time, alone or in sequences.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/clip.hpp"
#include "engine/paused_clips.hpp"
#include "engine/tween_sequence.hpp"
#include "engine/tween_spec.hpp"

namespace lv {

double applyEase(Ease e, double t);  // t in 0..1
// A path from `start` through every point of `through` (the last is the end), built of quadratic pieces.
Point bezierPoint(Point start, const std::vector<Point>& through, double t);

class Tweens {
public:
    // Tweens of clips that `paused` holds wait where they stand, keeping the time they have left.
    explicit Tweens(const PausedClips& paused) : paused_(paused) {}

    // A property already tweened on that clip is taken over by the new tween.
    TweenId to(Clip& clip, double seconds, TweenSpec spec, double nowMs);
    // Starts the sequence's first steps now; `active` tells whether it is still running. A step
    // taken over by a newer tween counts as ended, so the sequence goes on.
    TweenId run(const TweenSequence& sequence, double nowMs);
    void killAll();
    // Ends the tweens and sequences of `clip` and of every clip inside it, without their completions.
    void killOf(const Clip& clip);
    // Holds the tweens of clips paused since the last call and lets go of those resumed, at `now`.
    void syncPaused(double now);
    bool active(TweenId id) const;
    bool running() const;  // any tween not on hold
    std::size_t size() const { return list_.size(); }
    std::optional<double> nextEnd() const;  // of the tweens not on hold
    // Applies every tween at time `now`; completions run in start order.
    void update(double now);

private:
    enum Channel : unsigned { kX = 1, kY = 2, kScaleX = 4, kScaleY = 8, kAlpha = 16, kRotation = 32, kGlow = 64 };
    struct Running {
        TweenId id;
        std::weak_ptr<Clip> target;
        unsigned channels = 0;  // none for a sequence's wait
        double start = 0, duration = 0;
        TweenSpec spec;
        double x0 = 0, y0 = 0, sx0 = 1, sy0 = 1, a0 = 1, r0 = 0;
        Glow glow0;
        TweenId sequence = 0;  // the sequence this is a step of, or 0
        std::optional<double> heldSince;
    };
    struct Sequence {
        TweenId id;
        std::vector<std::weak_ptr<Clip>> clips;  // the owner and every clip it tweens
        std::vector<TweenSequence::Group> groups;
        std::size_t next = 0;    // the group to start when the running one has ended
        int pending = 0;         // steps of the running group not ended yet
        bool starting = false;   // a group is being started: its ends are counted, not acted on
        std::function<void()> onComplete;
    };
    static void apply(Running& r, Clip& c, double eased);
    TweenId start(Clip& clip, double seconds, TweenSpec spec, double nowMs, TweenId sequence);
    Sequence* findSequence(TweenId id);
    void dropSequence(TweenId id);
    static bool clipsPresent(const Sequence& s);
    void startGroups(TweenId sequence, double now);
    void stepEnded(TweenId sequence, double now);

    const PausedClips& paused_;
    std::vector<Running> list_;
    std::vector<Sequence> sequences_;
    TweenId nextId_ = 1;
};

}  // namespace lv
