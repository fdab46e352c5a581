/*
 * Registers a factory that builds a ShapeMatchClip for its symbol; host is captured by reference,
 * so it must outlive the factory.
 */
#include <memory>

#include "engine/symbol_library.hpp"
#include "puzzles/minigames/minigame_units.hpp"
#include "puzzles/minigames/shape_match_clip.hpp"

namespace lv::minigames {

void registerShapeMatch(SymbolLibrary& library, MinigameHost& host) {
    library.registerFactory("Symbol45copy_556", [&host] { return std::make_shared<ShapeMatchClip>(host); });
}

}  // namespace lv::minigames
