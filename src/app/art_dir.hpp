#pragma once
// Where the built art lives: "art" beside the binary in a build tree, "../share/larkvane" beside it
// once installed under a prefix.
#include <optional>
#include <string>

namespace lv {

// The first of the two folders under binaryDir (which ends in '/') that holds an art manifest;
// empty with *error naming both folders when neither does.
std::optional<std::string> findArtDir(const std::string& binaryDir, std::string* error);

// LARKVANE_ART_DIR when set, otherwise findArtDir beside the running binary.
std::optional<std::string> defaultArtDir(std::string* error);

}  // namespace lv
