#pragma once
// Build settings that may be overridden by a JSON file: ad units, page addresses, ad simulation.
#include <string>

#include "shell/settings.hpp"

namespace lv {

using Config = GameSettings;

// Defaults point at the pages in `pagesDir`. A file, when given, overrides any of them; an unreadable
// or malformed file, a key that is not a setting, or a value out of its range, is an error (message
// in *error, naming the key).
bool loadConfig(const std::string& file, const std::string& pagesDir, Config* out, std::string* error);

}  // namespace lv
