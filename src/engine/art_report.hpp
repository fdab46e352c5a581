#pragma once
// How the art reader speaks: every problem is one "<file>: <reason>" line, so the build tool and
// the game at start-up say the same thing about the same fault.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lv {

using ArtErrors = std::vector<std::string>;

void report(ArtErrors& errors, const std::filesystem::path& file, const std::string& reason);

// The lines one under the other, as the tool prints them and the game logs them.
std::string joined(const ArtErrors& errors);

std::string inQuotes(const std::string& s);

// Where in a symbol file a placement sits: "layers[2]".
std::string layerName(size_t index);

// Numbers in messages read like the files: 800, not 800.000000.
std::string shownNumber(double v);

// nlohmann's message without its "[json.exception.xxx.nnn] " prefix.
std::string jsonReason(const nlohmann::json::exception& e);

// The whole file, or false with the problem reported against it.
bool readArtFile(const std::filesystem::path& path, std::string* text, ArtErrors& errors);

}  // namespace lv
