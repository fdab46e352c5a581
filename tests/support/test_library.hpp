/*
 * Builders that fill in placements, symbol definitions and pictures in one call, so a test can
 * describe a small timeline without art files.
 */
#pragma once
// Small in-memory symbols for engine tests.
#include <string>
#include <vector>

#include "engine/symbol_library.hpp"

namespace lv::test {

// Frames count from 1 and `last` is included: 1 to 3 covers a three-frame timeline.
inline Placement place(std::string symbol, std::string name, int first, int last, double x = 0, double y = 0) {
    Placement p;
    p.symbol = std::move(symbol);
    p.name = std::move(name);
    p.firstFrame = first;
    p.lastFrame = last;
    p.x = x;
    p.y = y;
    return p;
}

// Sets no instance name and no symbol, unlike place().
inline Placement picture(std::string pic, int first, int last, double x = 0, double y = 0) {
    Placement p;
    p.picture = std::move(pic);
    p.firstFrame = first;
    p.lastFrame = last;
    p.x = x;
    p.y = y;
    return p;
}

// `layers` keeps the order given, and labels map a name to its frame number.
inline SymbolDef symbolDef(std::string name, int frames, std::vector<Placement> layers,
                           std::map<std::string, int> labels = {}) {
    SymbolDef d;
    d.name = std::move(name);
    d.frames = frames;
    d.layers = std::move(layers);
    d.labels = std::move(labels);
    return d;
}

// A 100 x 100 square picture with its registration point at the top left.
inline PictureInfo square(std::string name, double size = 100) {
    return PictureInfo{std::move(name), 0, 0, size, size};
}

}  // namespace lv::test
