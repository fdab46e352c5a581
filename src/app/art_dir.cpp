/*
 * Finds the folder with the built art: an environment variable wins, otherwise two places relative
 * to the binary are tried in order.
 */
#include "app/art_dir.hpp"

#include <SDL.h>

#include <filesystem>

namespace lv {

namespace {
constexpr const char* kArtBesideBinary[] = {"art", "../share/larkvane"};
}  // namespace

std::optional<std::string> findArtDir(const std::string& binaryDir, std::string* error) {
    std::string tried;
    for (const char* relative : kArtBesideBinary) {
        // For "/usr/bin/" the second candidate becomes "/usr/share/larkvane".
        std::filesystem::path dir = std::filesystem::path(binaryDir + relative).lexically_normal();
        std::error_code ec;
        if (std::filesystem::is_regular_file(dir / "manifest.json", ec)) return dir.string();
        tried += (tried.empty() ? "" : " nor in ") + dir.string();
    }
    *error = "no art found in " + tried + " (set LARKVANE_ART_DIR to the folder holding manifest.json)";
    return std::nullopt;
}

std::optional<std::string> defaultArtDir(std::string* error) {
    // An empty variable counts as unset; a set one is returned without looking for a manifest.
    if (const char* env = SDL_getenv("LARKVANE_ART_DIR"); env && *env) return std::string(env);
    char* base = SDL_GetBasePath();
    std::string dir = base ? base : "./";
    // dir already holds its own copy.
    SDL_free(base);
    return findArtDir(dir, error);
}

}  // namespace lv
