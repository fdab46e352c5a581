#include "engine/symbol_library.hpp"
#include "puzzles/minigames/dot_line_puzzle.hpp"
#include "puzzles/minigames/junction_hotspot.hpp"
#include "puzzles/minigames/minigame_units.hpp"
#include "puzzles/minigames/tower_unit.hpp"
#include "state/my_var.hpp"

namespace lv::minigames {

void registerLinePuzzles(SymbolLibrary& library, MinigameHost& host) {
    library.registerFactory("Symbol4copy2_132", [&host] { return std::make_shared<JunctionHotspot>(host); });
    // The puzzle makes a drawing layer of its own for each segment of the thread.
    library.registerFactory("Symbol78_147",
                            [&host, &library] { return std::make_shared<DotLinePuzzle>(host, library); });
    library.registerFactory("Symbol157_157", [&host] { return std::make_shared<TowerUnit>(host); });
}

PuzzleGate dotLineGate() {
    // The junction turns the win into the open passage the next time its close-up shows.
    return {.symbol = "Symbol78_147", .thing = "the pins of the nail board",
            .solved = flagOf(&MyVar::LineDone), .gives = {flagOf(&MyVar::Line_Done)}};
}

PuzzleGate towerUnitGate() {
    // The junction shows the tower unit only once the passage is open.
    return {.symbol = "Symbol157_157", .thing = "the tower unit's slot and lever",
            .items = {{1, entryOf(&MyVar::RemoteHitArr, 1)}},
            .needs = {catalogue::isSet(&MyVar::Line_Done)}, .solved = entryOf(&MyVar::OpenArr, kTowerUnitSwitched)};
}

}  // namespace lv::minigames
