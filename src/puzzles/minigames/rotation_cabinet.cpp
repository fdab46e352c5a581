/*
 * Registers a factory that builds a RotationCabinetClip for its symbol; host is captured by
 * reference, so it must outlive the factory.
 */
#include <memory>

#include "engine/symbol_library.hpp"
#include "puzzles/minigames/minigame_units.hpp"
#include "puzzles/minigames/rotation_cabinet_clip.hpp"

namespace lv::minigames {

void registerRotationCabinet(SymbolLibrary& library, MinigameHost& host) {
    library.registerFactory("Symbol91_549", [&host] { return std::make_shared<RotationCabinetClip>(host); });
}

}  // namespace lv::minigames
