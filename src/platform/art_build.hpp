#pragma once
// The build tool's output: the built art dir that ArtCatalog::load reads, from checked sources.
#include <string>

#include "engine/art_catalog.hpp"

namespace lv {

// Writes outDir/symbols/<name>.json (copies of the source files) and then outDir/manifest.json,
// each atomically. The manifest goes last: its date tells the build that everything before it
// is in place, and a failed copy leaves no new manifest. On failure *error holds one
// "<file>: <reason>" line per problem.
bool writeBuiltArt(const ArtCatalog& catalog, const std::string& sourceDir, const std::string& outDir,
                   std::string* error);

}  // namespace lv
