// How Tweens runs sequences: each group's steps start together, and the next group starts the
// moment the last of them ends (completed or taken over).
#include <algorithm>

#include "engine/tween.hpp"

namespace lv {

// The groups are copied, so the same TweenSequence can be run again. The sequence must be stored
// before startGroups(), which finds it by id. If it holds nothing but calls, it runs through to
// its onComplete before this returns.
TweenId Tweens::run(const TweenSequence& sequence, double nowMs) {
    Sequence s;
    s.id = nextId_++;
    s.groups = sequence.groups_;
    s.onComplete = sequence.onComplete_;
    s.clips.push_back(sequence.owner_);
    for (const TweenSequence::Group& group : s.groups)
        for (const TweenSequence::Step& step : group) s.clips.push_back(step.clip);
    TweenId id = s.id;
    sequences_.push_back(std::move(s));
    startGroups(id, nowMs);
    return id;
}

Tweens::Sequence* Tweens::findSequence(TweenId id) {
    auto it = std::find_if(sequences_.begin(), sequences_.end(), [id](const Sequence& s) { return s.id == id; });
    return it == sequences_.end() ? nullptr : &*it;
}

void Tweens::dropSequence(TweenId id) {
    sequences_.erase(
        std::remove_if(sequences_.begin(), sequences_.end(), [id](const Sequence& s) { return s.id == id; }),
        sequences_.end());
}

bool Tweens::clipsPresent(const Sequence& s) {
    return std::all_of(s.clips.begin(), s.clips.end(), [](const std::weak_ptr<Clip>& w) {
        auto c = w.lock();
        return c && c->onStage();
    });
}

void Tweens::startGroups(TweenId id, double now) {
    // Steps and calls may start, kill or end sequences, so the sequence is looked up again each time.
    for (;;) {
        Sequence* s = findSequence(id);
        if (!s) return;
        if (s->next == s->groups.size()) {
            // Dropped before its completion runs, the sequence is no longer active when `done`
            // looks, and `done` may run new ones.
            std::function<void()> done = std::move(s->onComplete);
            dropSequence(id);
            if (done) done();
            return;
        }
        // The group is moved out because a step may erase the sequence or make sequences_
        // reallocate while the loop is still using it.
        TweenSequence::Group group = std::move(s->groups[s->next++]);
        s->pending = static_cast<int>(
            std::count_if(group.begin(), group.end(), [](const TweenSequence::Step& step) { return !step.call; }));
        // Two steps fading the same clip's alpha clash: the second takes over the first and
        // stepEnded() lowers pending from 2 to 1. While `starting` is set it stops there, and the
        // check after the loop decides whether to go on. A group of calls alone leaves pending at
        // 0, so the next group follows at once.
        s->starting = true;
        for (TweenSequence::Step& step : group) {
            s = findSequence(id);
            if (!s) return;
            // Checked before each step, since an earlier one may have removed a clip. The lock()
            // dereferenced below relies on it.
            if (!clipsPresent(*s)) {
                dropSequence(id);
                return;
            }
            if (step.call)
                step.call();
            else
                start(*step.clip.lock(), step.seconds, std::move(step.spec), now, id);
        }
        s = findSequence(id);
        if (!s) return;
        s->starting = false;
        if (s->pending > 0) return;
    }
}

void Tweens::stepEnded(TweenId id, double now) {
    Sequence* s = findSequence(id);
    // A step can outlive its sequence, for instance after killOf() on another of its clips.
    if (!s) return;
    --s->pending;
    if (s->starting || s->pending > 0) return;
    startGroups(id, now);
}

}  // namespace lv
