/*
 * Gathers the mini-puzzles for the main object: one call hands each unit the library and the
 * shared host so it can bind its symbols, the other collects their gates by value. Neither keeps a
 * result here, so a new puzzle has to be added to both.
 */
#include "puzzles/minigames/minigames.hpp"

#include "puzzles/minigames/minigame_units.hpp"

namespace lv {

void Minigames::registerBehaviours(SymbolLibrary& library) {
    minigames::registerConveyorBox(library, host_);
    minigames::registerSliderBox(library, host_);
    minigames::registerLinePuzzles(library, host_);
    minigames::registerExitDoor(library, host_);
    minigames::registerImageBox(library, host_);
    minigames::registerTileSwap(library, host_);
    minigames::registerRotationCabinet(library, host_);
    minigames::registerDiamondHolder(library, host_);
    minigames::registerPathCabinet(library, host_);
    minigames::registerPairMatch(library, host_);
    minigames::registerShapeMatch(library, host_);
    minigames::registerNumberCabinet(library, host_);
}

// Fourteen gates come from twelve registrations, because the line puzzles and the pair match each
// supply two.
std::vector<PuzzleGate> Minigames::gates() {
    using namespace minigames;
    return {conveyorBoxGate(),     sliderBoxGate(),   dotLineGate(),     towerUnitGate(),
            exitDoorGate(),        imageBoxGate(),    tileSwapGate(),    rotationCabinetGate(),
            diamondHolderGate(),   pathCabinetGate(), flowerCabinetGate(), pointerDialGate(),
            shapeMatchGate(),      numberCabinetGate()};
}

}  // namespace lv
