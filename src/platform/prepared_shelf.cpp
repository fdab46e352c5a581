/*
 * Keeps prepared pictures by name together with a running total of their pixel bytes. Whatever
 * adds, replaces or removes an entry adjusts bytes_ in the same step, so the total matches the map
 * between calls.
 */
#include "platform/prepared_shelf.hpp"

#include <SDL.h>

namespace lv {

std::size_t PreparedShelf::bytesOf(const PreparedPicture& p) {
    return p.pixels ? std::size_t(p.pixels->h) * std::size_t(p.pixels->pitch) : 0;
}

void PreparedShelf::put(const std::string& picture, PreparedPicture prepared) {
    bytes_ += bytesOf(prepared);
    auto [it, added] = pictures_.try_emplace(picture);
    // A replaced picture gives its bytes back: 100 held and 40 arriving makes 100 + 40 - 100 = 40.
    if (!added) bytes_ -= bytesOf(it->second);
    it->second = std::move(prepared);
}

std::optional<PreparedPicture> PreparedShelf::take(const std::string& picture) {
    auto found = pictures_.find(picture);
    if (found == pictures_.end()) return std::nullopt;
    PreparedPicture out = std::move(found->second);
    bytes_ -= bytesOf(out);
    pictures_.erase(found);
    return out;
}

PreparedShelf::Pictures::iterator PreparedShelf::drop(Pictures::iterator it) {
    bytes_ -= bytesOf(it->second);
    return pictures_.erase(it);
}

void PreparedShelf::clear() {
    pictures_.clear();
    bytes_ = 0;
}

}  // namespace lv
