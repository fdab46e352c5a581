/*
 * Registers a factory that builds a SliderBoxClip for its symbol; host is captured by reference,
 * so it must outlive the factory.
 */
#include <memory>

#include "engine/symbol_library.hpp"
#include "puzzles/minigames/minigame_units.hpp"
#include "puzzles/minigames/slider_box_clip.hpp"

namespace lv::minigames {

void registerSliderBox(SymbolLibrary& library, MinigameHost& host) {
    library.registerFactory("Symbol69copy_497", [&host] { return std::make_shared<SliderBoxClip>(host); });
}

}  // namespace lv::minigames
