/*
 * Ties the symbol name to a factory that builds a new cabinet clip per call; the host is captured
 * by reference and must outlive the library's use of it.
 */
#include <memory>

#include "engine/symbol_library.hpp"
#include "puzzles/minigames/minigame_host.hpp"
#include "puzzles/minigames/minigame_units.hpp"
#include "puzzles/minigames/tile_swap_cabinet.hpp"

namespace lv::minigames {

void registerTileSwap(SymbolLibrary& library, MinigameHost& host) {
    library.registerFactory("Symbol44copy_470", [&host] { return std::make_shared<TileSwapCabinetClip>(host); });
}

}  // namespace lv::minigames
