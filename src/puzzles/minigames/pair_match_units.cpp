/*
 * Binds both pair-matching clips to the symbols named in their member rows, so the symbol is not
 * repeated here; each factory call makes a fresh clip on the shared host.
 */
#include <memory>

#include "engine/symbol_library.hpp"
#include "puzzles/minigames/minigame_units.hpp"
#include "puzzles/minigames/pair_match_flower.hpp"
#include "puzzles/minigames/pair_match_pointer.hpp"

namespace lv::minigames {

void registerPairMatch(SymbolLibrary& library, MinigameHost& host) {
    library.registerFactory(flowerCabinetTiles().symbol, [&host] { return std::make_shared<FlowerCabinetClip>(host); });
    library.registerFactory(pointerDialTiles().symbol, [&host] { return std::make_shared<PointerDialClip>(host); });
}

}  // namespace lv::minigames
