/*
 * Binds the number cabinet's symbol to its clip; the factory holds the host by reference, so the
 * host must outlive it.
 */
#include <memory>

#include "engine/symbol_library.hpp"
#include "puzzles/minigames/minigame_host.hpp"
#include "puzzles/minigames/minigame_units.hpp"
#include "puzzles/minigames/number_cabinet_clip.hpp"

namespace lv::minigames {

void registerNumberCabinet(SymbolLibrary& library, MinigameHost& host) {
    library.registerFactory("Symbol48_599", [&host] { return std::make_shared<NumberCabinetClip>(host); });
}

}  // namespace lv::minigames
