#pragma once
// The input lock as a set of holds, one per taking clip: input reaches the game only while no hold
// remains, so one taker letting go never frees input another still needs. A hold ends when its clip
// lets go or leaves the stage, so a taker that goes away never leaves the game locked.
#include <memory>
#include <vector>

namespace lv {

class Clip;

class InputHolds {
public:
    // Taking it again for a clip that holds it keeps that one hold; a clip off the stage takes none.
    void take(const Clip& taker);
    // Does nothing for a clip that holds nothing.
    void release(const Clip& taker);
    bool holds(const Clip& taker) const;
    bool any() const;

private:
    struct Hold {
        const Clip* taker;  // identity only: read through `alive`
        std::weak_ptr<const Clip> alive;
    };
    static bool live(const Hold& h);
    void forgetEnded();

    std::vector<Hold> holds_;
};

}  // namespace lv
