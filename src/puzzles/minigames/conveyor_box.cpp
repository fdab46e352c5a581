/*
 * Registers the factory that builds a ConveyorBoxClip for its symbol; it keeps a reference to
 * host, which must outlive it.
 */
#include "engine/symbol_library.hpp"
#include "puzzles/minigames/conveyor_box_clip.hpp"
#include "puzzles/minigames/minigame_host.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv::minigames {

void registerConveyorBox(SymbolLibrary& library, MinigameHost& host) {
    library.registerFactory("sgsfgfg_88", [&host] { return std::make_shared<ConveyorBoxClip>(host); });
}

}  // namespace lv::minigames
