#pragma once
// One entry of a symbol file's "layers": what it shows, on which frames, where and how.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/symbol.hpp"

namespace lv {

// Reads placement `j` of a timeline of `frames` frames; every problem goes to reasons,
// prefixed with `where` ("layers[2]: ..."), and then nothing is returned.
std::optional<Placement> readPlacement(const nlohmann::json& j, int frames, const std::string& where,
                                       std::vector<std::string>& reasons);

}  // namespace lv
