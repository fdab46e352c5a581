#pragma once
// The game's art library: every picture's placement data and every symbol's timeline, checked
// as a whole. No SDL here, so the build tool and the game share the same checks and messages.
#include <map>
#include <optional>
#include <string>

#include "engine/art_manifest.hpp"
#include "engine/symbol.hpp"

namespace lv {

class ArtCatalog {
public:
    // The built art dir (manifest.json plus symbols/*.json), as the game reads it at start-up.
    // On failure *error holds one "<file>: <reason>" line per problem.
    static std::optional<ArtCatalog> load(const std::string& artDir, std::string* error);

    // The source tree (pictures/*.svg plus symbols/*.json), as the build tool checks it.
    static std::optional<ArtCatalog> loadSources(const std::string& sourceDir, std::string* error);

    // A timeline symbol, or the one-frame symbol of a picture of that name; null when unknown.
    const SymbolDef* symbol(const std::string& name) const;
    const PictureInfo* picture(const std::string& name) const;

    // What the built art dir records of this catalog: its pictures and symbol file names.
    const ArtManifest& manifest() const { return manifest_; }

private:
    ArtManifest manifest_;
    std::map<std::string, SymbolDef> symbols_;
};

}  // namespace lv
