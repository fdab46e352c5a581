/*
 * Keeps paused roots as weak references, so pausing doesn't keep a clip alive, and finds held
 * clips by asking each live root.
 */
#include "engine/paused_clips.hpp"

#include <algorithm>

#include "engine/clip.hpp"

namespace lv {

bool PausedClips::add(const Clip& root) {
    // A root that has been destroyed holds nothing; forget it while we are here.
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [](const auto& r) { return r.expired(); }),
                 roots_.end());
    // Only the very same root is a duplicate: a clip inside a paused one is added too, and stays
    // held after the outer one is removed.
    for (const auto& r : roots_)
        if (r.lock().get() == &root) return false;
    roots_.push_back(root.weak_from_this());
    return true;
}

bool PausedClips::remove(const Clip& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.lock().get() == &root; });
    if (it == roots_.end()) return false;
    roots_.erase(it);
    return true;
}

bool PausedClips::holds(const Clip* c) const {
    if (!c) return false;
    return std::any_of(roots_.begin(), roots_.end(), [c](const auto& r) {
        auto root = r.lock();
        return root && (root.get() == c || root->isAncestorOf(c));
    });
}

}  // namespace lv
