#pragma once
// The clip subtrees whose tweens and timers are on hold (an ad break, the game in the background).
#include <memory>
#include <optional>
#include <vector>

namespace lv {

class Clip;

class PausedClips {
public:
    bool add(const Clip& root);     // false when that subtree is already paused
    bool remove(const Clip& root);  // false when it was not paused
    // Whether c is a paused root or inside one; null (work without an owner) is never held.
    bool holds(const Clip* c) const;
    bool empty() const { return roots_.empty(); }

private:
    std::vector<std::weak_ptr<const Clip>> roots_;
};

// Puts one piece of work on hold or takes it off: released, its clock time (a timer's due time,
// a tween's start) moves on by as long as it was held, so it keeps the time it had left.
inline void holdOrRelease(bool hold, std::optional<double>& heldSince, double& clockTime, double now) {
    if (hold && !heldSince) {
        heldSince = now;
    } else if (!hold && heldSince) {
        clockTime += now - *heldSince;
        heldSince.reset();
    }
}

}  // namespace lv
