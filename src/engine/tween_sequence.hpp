#pragma once
// Tweens, waits and calls run one after another or side by side; Tweens::run starts them.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween_spec.hpp"

namespace lv {

class TweenSequence {
public:
    // The sequence belongs to `owner` (its waits and calls) and to every clip it tweens: killing
    // the tweens of any of them ends it, and it does nothing more once one of them is gone.
    explicit TweenSequence(Clip& owner);

    TweenSequence& then(Clip& clip, double seconds, TweenSpec spec);  // after every step before
    TweenSequence& with(Clip& clip, double seconds, TweenSpec spec);  // alongside the last step
    TweenSequence& wait(double seconds);
    TweenSequence& call(std::function<void()> fn);
    TweenSequence& onComplete(std::function<void()> fn);  // once the last step has ended

private:
    friend class Tweens;
    struct Step {
        std::weak_ptr<Clip> clip;
        double seconds = 0;
        TweenSpec spec;              // names no property for a wait
        std::function<void()> call;  // set for a call, which ends the moment it runs
    };
    using Group = std::vector<Step>;  // steps side by side; a group starts once the one before ended

    TweenSequence& add(Step step, bool alongside);

    std::weak_ptr<Clip> owner_;
    std::vector<Group> groups_;
    std::function<void()> onComplete_;
};

}  // namespace lv
