#pragma once
// The bytes of a stored store: the layout the file store writes and reads back.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/store.hpp"

namespace lv {

struct StoreContents {
    std::vector<std::pair<std::string, Value>> entries;
    std::optional<StoreMeta> meta;
};

// A save is a few kB; a file larger than this is not one.
inline constexpr std::size_t kMaxStoreBytes = 1024 * 1024;

std::string serializeStore(const std::vector<std::pair<std::string, Value>>& entries,
                           const std::optional<StoreMeta>& meta);

// Accepts only exactly what serializeStore produces; otherwise says why not.
std::optional<std::string> parseStore(const std::string& text, StoreContents& out);

}  // namespace lv
