/*
 * Builds the list of step groups that Tweens::run copies and plays; nothing here starts a tween.
 */
#include "engine/tween_sequence.hpp"

namespace lv {

TweenSequence::TweenSequence(Clip& owner) : owner_(owner.weak_from_this()) {}

TweenSequence& TweenSequence::add(Step step, bool alongside) {
    // then, with, then gives a group of two and a group of one. A `with` that comes first has
    // nothing to join, so it opens a group.
    if (!alongside || groups_.empty()) groups_.emplace_back();
    groups_.back().push_back(std::move(step));
    return *this;
}

TweenSequence& TweenSequence::then(Clip& clip, double seconds, TweenSpec spec) {
    return add({clip.weak_from_this(), seconds, std::move(spec), {}}, false);
}

TweenSequence& TweenSequence::with(Clip& clip, double seconds, TweenSpec spec) {
    return add({clip.weak_from_this(), seconds, std::move(spec), {}}, true);
}

TweenSequence& TweenSequence::wait(double seconds) { return add({owner_, seconds, {}, {}}, false); }

TweenSequence& TweenSequence::call(std::function<void()> fn) { return add({owner_, 0, {}, std::move(fn)}, false); }

TweenSequence& TweenSequence::onComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}

}  // namespace lv
