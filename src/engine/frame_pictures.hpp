#pragma once
// What drawing one frame of a symbol needs: the pictures it shows, each child clip on its first
// frame, so they can be made ready before the frame is shown.
#include <string>
#include <string_view>
#include <vector>

#include "engine/symbol.hpp"

namespace lv {

class SymbolLibrary;

// Each picture once, in the order the frame's layers and their children stack them. Layers that
// also stand on `leaving` are left out: going from that frame to this one keeps them as they are.
std::vector<std::string> picturesOnFrame(const SymbolLibrary& library, const SymbolDef& symbol, int frame,
                                         int leaving = 0);

// The timeline placed as `instance` on `frame` of `symbol`, or null.
const SymbolDef* placedSymbol(const SymbolLibrary& library, const SymbolDef& symbol, int frame,
                              std::string_view instance);

}  // namespace lv
