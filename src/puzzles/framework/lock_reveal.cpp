// A lock's reveal, from its steps, as one tween sequence owned by the lock: once the lock or an
// overlay it moves is gone, nothing more of it runs.
#include "engine/stage.hpp"
#include "engine/tween_sequence.hpp"
#include "puzzles/framework/lock_clip.hpp"

namespace lv {

namespace {

using Kind = RevealStep::Kind;

// A call on a clip that may be gone by the time the call comes.
std::function<void()> onClip(Clip& c, std::function<void(Clip&)> fn) {
    return [w = c.weak_from_this(), fn = std::move(fn)] {
        if (auto clip = w.lock()) fn(*clip);
    };
}

}  // namespace

void LockClip::reveal(std::size_t state, int spot, std::size_t from) {
    const LockState& s = member_.states[state];
    TweenSequence sequence(*this);
    Stage& stage = host_.stage();
    for (std::size_t i = from; i < s.reveal.size(); ++i) {
        const RevealStep& step = s.reveal[i];
        if (step.kind == Kind::Unlock) {
            sequence.call([this] { hold_.unlock(); });
            continue;
        }
        Clip* c = named(step.child, spot);
        if (!c) continue;  // art without the overlay: the reveal goes on without it
        TweenSpec to = step.to;
        if (const Clip* target = step.towards ? named(step.towards, spot) : nullptr) {
            to.x = target->x();
            to.y = target->y();
        }
        switch (step.kind) {
            case Kind::After: sequence.then(*c, step.seconds, to); break;
            case Kind::Beside: sequence.with(*c, step.seconds, to); break;
            case Kind::Loose:
                sequence.call(onClip(*c, [&stage, seconds = step.seconds, to](Clip& clip) {
                    stage.tweens().to(clip, seconds, to, stage.nowMs());
                }));
                break;
            case Kind::Set:
                sequence.call(onClip(*c, [alpha = step.alpha, visible = step.visible](Clip& clip) {
                    if (alpha) clip.setAlpha(*alpha);
                    if (visible) clip.setVisible(*visible);
                }));
                break;
            case Kind::ToFrame:
                // The new frame builds new children: the steps after it find theirs once it shows.
                sequence.call(onClip(*c, [this, state, spot, next = i + 1, frame = step.frame](Clip& clip) {
                    clip.gotoAndStop(frame);
                    reveal(state, spot, next);
                }));
                stage.tweens().run(sequence, stage.nowMs());
                return;
            case Kind::Unlock: break;
        }
    }
    sequence.onComplete([this, state, spot] { revealEnded(state, spot); });
    stage.tweens().run(sequence, stage.nowMs());
}

}  // namespace lv
