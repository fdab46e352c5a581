#pragma once
// A guard run before a JSON parser sees text from outside: the parser and the documents it builds
// recurse once per level, so a file of a few hundred kB of brackets would overflow the stack.
#include <optional>
#include <string>
#include <string_view>

namespace lv {

// "nested deeper than N levels" when some array or object in `text` sits more than `maxDepth`
// levels deep (the top-level value counts as level 1); nothing otherwise. Reads each byte once,
// skips brackets inside strings and stops at the first level too deep. Says nothing else about
// whether the text is valid JSON.
std::optional<std::string> jsonNestingProblem(std::string_view text, int maxDepth);

}  // namespace lv
