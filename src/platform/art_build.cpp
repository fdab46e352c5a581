/*
 * Copies each symbol file named in the catalog's manifest into the built folder, then writes the
 * manifest itself. Problems from all steps gather in one list, which decides both whether the
 * manifest is written and what is returned.
 */
#include "platform/art_build.hpp"

#include <filesystem>

#include "engine/art_report.hpp"
#include "platform/atomic_file.hpp"

namespace lv {
namespace {

namespace fs = std::filesystem;

void writeArtFile(const fs::path& path, const std::string& text, ArtErrors& errors) {
    std::string problem;
    if (!writeFileAtomically(path.string(), text, &problem)) report(errors, path, "cannot write (" + problem + ")");
}

}  // namespace

bool writeBuiltArt(const ArtCatalog& catalog, const std::string& sourceDir, const std::string& outDir,
                   std::string* error) {
    ArtErrors errors;
    fs::path symbolDir = fs::path(outDir) / "symbols";
    std::error_code ec;
    fs::create_directories(symbolDir, ec);
    // With an error code passed in, a failure is recorded instead of thrown, and the loop still
    // runs to collect further problems.
    if (ec) report(errors, symbolDir, "cannot create (" + ec.message() + ")");
    for (const std::string& name : catalog.manifest().symbols) {
        std::string text;
        if (readArtFile(fs::path(sourceDir) / "symbols" / (name + ".json"), &text, errors))
            writeArtFile(symbolDir / (name + ".json"), text, errors);
    }
    // A failed manifest write joins the same list, so the checks below see it too.
    if (errors.empty()) writeArtFile(fs::path(outDir) / "manifest.json", artManifestText(catalog.manifest()), errors);
    if (!errors.empty() && error) *error = joined(errors);
    return errors.empty();
}

}  // namespace lv
