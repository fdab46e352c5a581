// Build step for the art: checks assets/art as a whole, then writes the manifest and the symbol
// files the game loads. With only the source dir it just checks, for use while drawing.
#include <cstdio>
#include <string>

#include "engine/art_catalog.hpp"
#include "platform/art_build.hpp"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <art source dir> [<built art dir>]\n", argv[0]);
        return 2;
    }
    std::string error;
    std::optional<lv::ArtCatalog> catalog = lv::ArtCatalog::loadSources(argv[1], &error);
    if (!catalog) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (argc == 3 && !lv::writeBuiltArt(*catalog, argv[1], argv[2], &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
