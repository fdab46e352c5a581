/*
 * Prepares the board of cells for a walk and describes the cabinet's two pickups. The base class
 * gets the solved flag, open label and pickups from cabinet(), and the gate takes its flag and
 * pickups from there too. beginState() clears the moves and the selection, then showInside()
 * resets the cells and routes their taps to tapCell().
 */
#include "puzzles/minigames/path_cabinet_clip.hpp"

#include "puzzles/framework/control_arming.hpp"
#include "puzzles/framework/pickup.hpp"
#include "state/my_var.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv {

namespace {

namespace pc = path_cabinet;

const Pickup kSlide{.child = "slide1", .item = 23, .taken = flagOf(&MyVar::slide1Num), .completesHotspot = 33};
const Pickup kIcon{.child = "icon3",
                   .item = 40,
                   .taken = entryOf(&MyVar::IconTakeArr, 3),
                   .completesHotspot = 33,
                   .counted = true};

}  // namespace

const DoorCabinet& PathCabinetClip::cabinet() {
    static const DoorCabinet c{.solved = flagOf(&MyVar::BookDone), .openLabel = "a3", .holds = {kSlide, kIcon}};
    return c;
}

// Every visit starts the walk afresh: the piece on its start cell and no move made.
void PathCabinetClip::beginState() {
    AnsArr.clear();
    selected_ = 0;
}

void PathCabinetClip::showInside(int frame) {
    // Other frames are left alone, so the cells are reset and armed only on the one behind the
    // door.
    if (frame != frameOfLabel(kBehindDoor)) return;
    hideArrows();
    for (int n = 1; n <= pc::kCells; ++n) {
        Clip* c = cell(n);
        if (!c) continue;
        c->gotoAndStop(n == pc::kStart ? 1 : 2);
        // Cells count from 1 and the array from 0, so cell 1 is kept at index 0.
        home_[static_cast<std::size_t>(n - 1)] = {c->x(), c->y()};
        armControl(*c, true, [this, n] { tapCell(n); });
    }
}


PuzzleGate minigames::pathCabinetGate() {
    const DoorCabinet& c = PathCabinetClip::cabinet();
    return {.symbol = "Symbol70copy_632", .thing = "the path cabinet",
            .needs = {catalogue::isSet(&MyVar::BookClue)}, .solved = c.solved,
            .pickups = c.holds};
}

}  // namespace lv
