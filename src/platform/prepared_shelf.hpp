#pragma once
// The prepared pictures a loader holds until the frame that shows one takes it, with the bytes
// they fill; each loader decides what to let go when a newcomer needs room.
#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "platform/texture_cache.hpp"

namespace lv {

class PreparedShelf {
public:
    using Pictures = std::map<std::string, PreparedPicture>;

    static std::size_t bytesOf(const PreparedPicture& p);

    bool holds(const std::string& picture) const { return pictures_.count(picture) != 0; }
    std::size_t bytes() const { return bytes_; }
    void put(const std::string& picture, PreparedPicture prepared);
    // Handed over and no longer held; nullopt when it is not held.
    std::optional<PreparedPicture> take(const std::string& picture);
    // Lets go of one held picture; the next one.
    Pictures::iterator drop(Pictures::iterator it);
    void clear();

    Pictures::iterator begin() { return pictures_.begin(); }
    Pictures::iterator end() { return pictures_.end(); }

private:
    Pictures pictures_;
    std::size_t bytes_ = 0;
};

}  // namespace lv
