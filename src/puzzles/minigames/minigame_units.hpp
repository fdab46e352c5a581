#pragma once
// Each mini-puzzle unit binds its own symbols and says what it needs and gives.
#include "puzzles/framework/puzzle_gate.hpp"

namespace lv {

class MinigameHost;
class SymbolLibrary;

namespace minigames {

void registerConveyorBox(SymbolLibrary& library, MinigameHost& host);  // box 1 of the hall cabinet
void registerSliderBox(SymbolLibrary& library, MinigameHost& host);    // box 3 of the teal cabinet
void registerLinePuzzles(SymbolLibrary& library, MinigameHost& host);  // the junction, its dot-line puzzle and tower unit
void registerExitDoor(SymbolLibrary& library, MinigameHost& host);     // the front door
void registerImageBox(SymbolLibrary& library, MinigameHost& host);     // box 6 of the study chest
void registerTileSwap(SymbolLibrary& library, MinigameHost& host);     // the tile-swap cabinet of hotspot 19
void registerRotationCabinet(SymbolLibrary& library, MinigameHost& host);  // the cabinet of hotspot 25
void registerDiamondHolder(SymbolLibrary& library, MinigameHost& host);  // box 2 of the hall cabinet
void registerPathCabinet(SymbolLibrary& library, MinigameHost& host);    // the cabinet of hotspot 33
void registerPairMatch(SymbolLibrary& library, MinigameHost& host);  // the flower cabinet and the pointer dial
void registerShapeMatch(SymbolLibrary& library, MinigameHost& host);  // the shape-match panel of hotspot 23
void registerNumberCabinet(SymbolLibrary& library, MinigameHost& host);  // the cabinet of hotspot 28

PuzzleGate conveyorBoxGate();
PuzzleGate sliderBoxGate();
PuzzleGate dotLineGate();
PuzzleGate towerUnitGate();
PuzzleGate exitDoorGate();
PuzzleGate imageBoxGate();
PuzzleGate tileSwapGate();
PuzzleGate rotationCabinetGate();
PuzzleGate diamondHolderGate();
PuzzleGate pathCabinetGate();
PuzzleGate flowerCabinetGate();
PuzzleGate pointerDialGate();
PuzzleGate shapeMatchGate();
PuzzleGate numberCabinetGate();

}  // namespace minigames

}  // namespace lv
