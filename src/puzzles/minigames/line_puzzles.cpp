#include "engine/symbol_library.hpp"
#include "puzzles/minigames/dot_line_puzzle.hpp"
#include "puzzles/minigames/junction_hotspot.hpp"
#include "puzzles/minigames/minigame_units.hpp"
#include "puzzles/minigames/tower_unit.hpp"

namespace lv::minigames {

void registerLinePuzzles(SymbolLibrary& library, MinigameHost& host) {
    library.registerFactory("Symbol4copy2_132", [&host] { return std::make_shared<JunctionHotspot>(host); });
    // The puzzle makes a drawing layer of its own for each segment of the thread.
    library.registerFactory("Symbol78_147",
                            [&host, &library] { return std::make_shared<DotLinePuzzle>(host, library); });
    library.registerFactory("Symbol157_157", [&host] { return std::make_shared<TowerUnit>(host); });
}

}  // namespace lv::minigames
