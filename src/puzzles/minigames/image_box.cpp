/*
 * Registers the factory that builds the image box clip; the captured host reference must stay
 * valid while it is used.
 */
#include <memory>

#include "engine/symbol_library.hpp"
#include "puzzles/minigames/image_box_clip.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv::minigames {

void registerImageBox(SymbolLibrary& library, MinigameHost& host) {
    library.registerFactory("Symbol64_441", [&host] { return std::make_shared<ImageBoxClip>(host); });
}

}  // namespace lv::minigames
