/*
 * Collects the picture names one frame needs by walking a symbol's layers depth first, with a
 * single Collector carrying the names found so far through the whole recursion. A separate lookup
 * resolves a named placement to its symbol.
 */
#include "engine/frame_pictures.hpp"

#include <set>

#include "engine/symbol_library.hpp"

namespace lv {
namespace {

constexpr int kMaxDepth = 32;  // deeper than any art nests; the art check already refuses cycles

struct Collector {
    const SymbolLibrary& library;
    std::set<std::string> seen;
    std::vector<std::string> pictures;

    void add(const std::string& picture) {
        // insert() reports false for a name already seen, so the list keeps first-met order.
        if (seen.insert(picture).second) pictures.push_back(picture);
    }
    void frame(const SymbolDef& symbol, int frame, int leaving, int depth) {
        if (depth > kMaxDepth) return;
        for (const Placement& p : symbol.layers) {
            if (!p.onFrame(frame) || p.onFrame(leaving)) continue;
            if (!p.picture.empty()) {
                add(p.picture);
            } else if (library.picture(p.symbol)) {
                // A symbol name is tried as a picture first and as a timeline only after that.
                add(p.symbol);
            } else if (const SymbolDef* child = p.symbol.empty() ? nullptr : library.symbol(p.symbol)) {
                // The child arrives whole, so it starts on frame 1 with no frame being left.
                this->frame(*child, 1, 0, depth + 1);
            }
        }
    }
};

}  // namespace

std::vector<std::string> picturesOnFrame(const SymbolLibrary& library, const SymbolDef& symbol, int frame,
                                         int leaving) {
    Collector c{library, {}, {}};
    c.frame(symbol, frame, leaving, 0);
    return std::move(c.pictures);
}

const SymbolDef* placedSymbol(const SymbolLibrary& library, const SymbolDef& symbol, int frame,
                              std::string_view instance) {
    for (const Placement& p : symbol.layers)
        if (p.onFrame(frame) && p.name == instance && !p.symbol.empty()) return library.symbol(p.symbol);
    return nullptr;
}

}  // namespace lv
