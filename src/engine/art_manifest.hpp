#pragma once
// build/art/manifest.json: the pictures' placement data and the names of the symbol files, as
// the build tool found them in the sources. Text only; the tool writes it and the game reads it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/symbol.hpp"

namespace lv {

struct ArtManifest {
    std::map<std::string, PictureInfo> pictures;
    std::vector<std::string> symbols;  // names of the timeline symbols, one file each
};

// The manifest in `text`, or nothing with the reason a rebuild is needed.
std::optional<ArtManifest> parseArtManifest(const std::string& text, std::string* reason);

std::string artManifestText(const ArtManifest& manifest);

}  // namespace lv
