#pragma once
// JSON text from outside (settings, script lines) parsed behind the depth guard, with what is
// wrong said in words a person can act on instead of a bare "not JSON".
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace lv {

// Fills `out` and returns nothing when `text` is one JSON value at most `maxDepth` levels deep.
// Otherwise `out` is left as it was and the problem is returned: "nested deeper than N levels",
// "not JSON at line L, column C: <what the parser met>" or "a number too large: <the number>".
std::optional<std::string> parseJsonText(std::string_view text, int maxDepth, nlohmann::json& out);

}  // namespace lv
