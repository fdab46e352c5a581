/*
 * Tracks bracket depth in one loop, with two flags that tell string content from structure.
 */
#include "engine/json_depth.hpp"

namespace lv {

std::optional<std::string> jsonNestingProblem(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // An escaped character can't end the string, so after \" a bracket is still text.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, "[[1]]" passes and the third bracket of "[[[" is reported.
            if (++depth > maxDepth) return "nested deeper than " + std::to_string(maxDepth) + " levels";
        } else if (c == ']' || c == '}') {
            // Unbalanced closers are the parser's to report; they must not buy extra depth.
            if (depth > 0) --depth;
        }
    }
    return std::nullopt;
}

}  // namespace lv
