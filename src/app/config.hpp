#pragma once
// Build settings that may be overridden by a JSON file: ad units, page addresses, ad simulation.
#include <string>

#include "shell/settings.hpp"

namespace lv {

using Config = GameSettings;

// Defaults point at the pages in `pagesDir`. A file, when given, overrides any of them; an unreadable
// or malformed file, or an address that is not http, https or file, is an error (message in *error).
bool loadConfig(const std::string& file, const std::string& pagesDir, Config* out, std::string* error);

// Only web and local pages are opened from settings.
bool isOpenableAddress(const std::string& url);

}  // namespace lv
