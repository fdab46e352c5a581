/*
 * Binds the path cabinet's symbol to a factory that makes a new clip per call, all sharing the one
 * host.
 */
#include <memory>

#include "engine/symbol_library.hpp"
#include "puzzles/minigames/minigame_host.hpp"
#include "puzzles/minigames/minigame_units.hpp"
#include "puzzles/minigames/path_cabinet_clip.hpp"

namespace lv::minigames {

void registerPathCabinet(SymbolLibrary& library, MinigameHost& host) {
    library.registerFactory("Symbol70copy_632", [&host] { return std::make_shared<PathCabinetClip>(host); });
}

}  // namespace lv::minigames
