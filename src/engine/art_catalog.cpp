/*
 * Loads the art catalog, either from a built directory with a manifest or from the source tree,
 * whose folders are listed to make up the manifest. Both ways end in readSymbols(), which reads
 * each timeline, checks it alone and against the others, and then adds a one-frame symbol for each
 * picture. Problems are gathered in one ArtErrors list instead of stopping at the first, and
 * finished() refuses the catalog if that list holds anything.
 */
#include "engine/art_catalog.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/art_checks.hpp"
#include "engine/art_report.hpp"
#include "engine/svg_header.hpp"
#include "engine/symbol_table.hpp"

namespace lv {
namespace {

namespace fs = std::filesystem;

void reportAll(ArtErrors& errors, const fs::path& file, const std::vector<std::string>& reasons) {
    for (const std::string& reason : reasons) report(errors, file, reason);
}

// Stems of the files in dir with the given extension, sorted so messages come in a stable order.
std::vector<std::string> stemsIn(const fs::path& dir, const std::string& extension, ArtErrors& errors) {
    std::vector<std::string> stems;
    std::error_code ec;
    if (!fs::exists(dir, ec)) return stems;  // an empty category may simply have no folder yet
    // The error_code forms do not throw: a failed open or increment sets ec, ends the loop and is
    // reported below. The type query has its own code, so one unreadable entry is skipped without
    // ending the listing.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->path().extension() == extension && it->is_regular_file(typeError))
            stems.push_back(it->path().stem().string());
    }
    if (ec) report(errors, dir, "cannot list (" + ec.message() + ")");
    std::sort(stems.begin(), stems.end());
    return stems;
}

void readPictures(const fs::path& pictureDir, std::map<std::string, PictureInfo>* pictures, ArtErrors& errors) {
    for (const std::string& name : stemsIn(pictureDir, ".svg", errors)) {
        fs::path path = pictureDir / (name + ".svg");
        std::string text;
        // A picture left out here is missing from the map too, so symbols that place it are also
        // reported later for an unknown picture.
        if (!readArtFile(path, &text, errors)) continue;
        std::vector<std::string> reasons;
        std::optional<PictureInfo> info = readSvgHeader(name, text, reasons);
        reportAll(errors, path, reasons);
        if (info) pictures->emplace(name, *info);
    }
}

std::optional<SymbolDef> readSymbolFile(const fs::path& path, const std::string& name,
                                        const std::map<std::string, PictureInfo>& pictures, ArtErrors& errors) {
    std::string text;
    if (!readArtFile(path, &text, errors)) return std::nullopt;
    std::vector<std::string> reasons;
    if (pictures.count(name)) reasons.push_back(inQuotes(name) + " is also the name of a picture");
    // A name clash still leaves a readable timeline, whose own faults are worth reporting too.
    size_t clashes = reasons.size();
    std::optional<SymbolDef> s = readSymbolTable(name, text, reasons);
    if (s) checkInstanceNamesAndMasks(*s, reasons);
    reportAll(errors, path, reasons);
    // Compares with the count after the clash test. A clash alone leaves both at 1 and the
    // timeline is returned for the later checks, while a bad mask on top makes it 2 and drops it.
    // Either way the load fails, as the reasons are already reported.
    if (reasons.size() != clashes) return std::nullopt;
    return s;
}

// Reads and checks the symbol files against the pictures; fills symbols with the timelines and
// the one-frame symbols of the pictures.
void readSymbols(const fs::path& symbolDir, const ArtManifest& manifest, std::map<std::string, SymbolDef>* symbols,
                 ArtErrors& errors) {
    size_t before = errors.size();
    std::map<std::string, SymbolDef> timelines;
    for (const std::string& name : manifest.symbols) {
        std::optional<SymbolDef> s = readSymbolFile(symbolDir / (name + ".json"), name, manifest.pictures, errors);
        if (s) timelines.emplace(name, std::move(*s));
    }
    // A second pass, because a timeline may place one whose file is read after its own.
    for (const auto& [name, s] : timelines) {
        std::vector<std::string> reasons;
        checkReferences(s, timelines, manifest.pictures, reasons);
        reportAll(errors, symbolDir / (name + ".json"), reasons);
    }
    for (const SymbolCycle& cycle : findCycles(timelines))
        report(errors, symbolDir / (cycle.symbol + ".json"), cycle.reason);
    // Compares counts because errors may already hold picture problems from the caller. The
    // symbols stay unfilled if this function added any.
    if (errors.size() != before) return;

    *symbols = std::move(timelines);
    // This lets a placement name a picture as its symbol, which checkReferences() accepts. Names
    // cannot collide with a timeline here, since a clash was an error above.
    for (const auto& [name, info] : manifest.pictures) {
        SymbolDef s;
        s.name = name;
        Placement p;
        p.picture = name;
        s.layers.push_back(p);
        symbols->emplace(name, std::move(s));
    }
}

// One error is enough to refuse the whole catalog, so a caller never gets a partial one. A null
// error pointer drops the messages.
std::optional<ArtCatalog> finished(std::optional<ArtCatalog> catalog, const ArtErrors& errors, std::string* error) {
    if (errors.empty()) return catalog;
    if (error) *error = joined(errors);
    return std::nullopt;
}

}  // namespace

std::optional<ArtCatalog> ArtCatalog::load(const std::string& artDir, std::string* error) {
    ArtErrors errors;
    ArtCatalog catalog;
    fs::path manifestPath = fs::path(artDir) / "manifest.json";
    std::string text;
    if (readArtFile(manifestPath, &text, errors)) {
        std::string reason;
        std::optional<ArtManifest> manifest = parseArtManifest(text, &reason);
        if (manifest) {
            // The manifest moves into the catalog first, since readSymbols() takes its symbol
            // names and pictures from there.
            catalog.manifest_ = std::move(*manifest);
            readSymbols(fs::path(artDir) / "symbols", catalog.manifest_, &catalog.symbols_, errors);
        } else {
            report(errors, manifestPath, reason);
        }
    }
    return finished(std::move(catalog), errors, error);
}

std::optional<ArtCatalog> ArtCatalog::loadSources(const std::string& sourceDir, std::string* error) {
    ArtErrors errors;
    ArtCatalog catalog;
    std::error_code ec;
    if (!fs::is_directory(sourceDir, ec)) report(errors, sourceDir, "not a directory");
    // Pictures must be read before the symbols, which are checked against them.
    readPictures(fs::path(sourceDir) / "pictures", &catalog.manifest_.pictures, errors);
    fs::path symbolDir = fs::path(sourceDir) / "symbols";
    catalog.manifest_.symbols = stemsIn(symbolDir, ".json", errors);
    readSymbols(symbolDir, catalog.manifest_, &catalog.symbols_, errors);
    return finished(std::move(catalog), errors, error);
}

// The pointer leads into the catalog's own map, so it must not outlive the catalog.
const SymbolDef* ArtCatalog::symbol(const std::string& name) const {
    auto found = symbols_.find(name);
    return found == symbols_.end() ? nullptr : &found->second;
}

const PictureInfo* ArtCatalog::picture(const std::string& name) const {
    auto found = manifest_.pictures.find(name);
    return found == manifest_.pictures.end() ? nullptr : &found->second;
}

}  // namespace lv
