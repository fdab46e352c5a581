/*
 * Registers the factory that builds the exit door clip; it captures the host by reference, so the
 * host must outlive it.
 */
#include <memory>

#include "engine/symbol_library.hpp"
#include "puzzles/minigames/exit_door_clip.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv::minigames {

void registerExitDoor(SymbolLibrary& library, MinigameHost& host) {
    library.registerFactory("Symbol111copy_332", [&host] { return std::make_shared<ExitDoorClip>(host); });
}

}  // namespace lv::minigames
