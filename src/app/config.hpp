#pragma once
// Build settings that may be overridden by a JSON file: ad units, page addresses, ad simulation.
#include <optional>
#include <string>

#include "shell/settings.hpp"

namespace lv {

using Config = GameSettings;

// Defaults point at the pages in `pagesDir`. A file, when given, overrides any of them; an unreadable
// or malformed file, or a value out of its range, is an error (message in *error, naming the key).
bool loadConfig(const std::string& file, const std::string& pagesDir, Config* out, std::string* error);

// The address a page setting names, ready to open: http and https addresses as they are, local
// .html pages (file:// or an absolute path) as file:// addresses; nothing for anything else.
std::optional<std::string> openableAddress(const std::string& setting);

}  // namespace lv
