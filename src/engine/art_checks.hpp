#pragma once
// Checks on symbols already read: what a timeline's placements say about each other and about
// the rest of the art. Reasons come without the file, which the caller knows.
#include <map>
#include <string>
#include <vector>

#include "engine/symbol.hpp"

namespace lv {

// Instance names are unambiguous on every frame, and a mask is there whenever its user is.
void checkInstanceNamesAndMasks(const SymbolDef& s, std::vector<std::string>& reasons);

// Every symbol and picture that s places exists among the timelines or pictures.
void checkReferences(const SymbolDef& s, const std::map<std::string, SymbolDef>& timelines,
                     const std::map<std::string, PictureInfo>& pictures, std::vector<std::string>& reasons);

struct SymbolCycle {
    std::string symbol;  // the first symbol of the cycle met, whose file the cycle is reported in
    std::string reason;  // "symbol cycle A -> B -> A"
};

// Timelines that contain themselves, directly or through others, each cycle once.
std::vector<SymbolCycle> findCycles(const std::map<std::string, SymbolDef>& timelines);

}  // namespace lv
