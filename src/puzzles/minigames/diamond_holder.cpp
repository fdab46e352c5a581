/*
 * Registers the factory that builds a DiamondHolderClip for its symbol; it keeps a reference to
 * host, which must outlive it.
 */
#include "engine/symbol_library.hpp"
#include "puzzles/minigames/diamond_holder_clip.hpp"
#include "puzzles/minigames/minigame_host.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv::minigames {

void registerDiamondHolder(SymbolLibrary& library, MinigameHost& host) {
    library.registerFactory("ffhfhfcopy_62", [&host] { return std::make_shared<DiamondHolderClip>(host); });
}

}  // namespace lv::minigames
