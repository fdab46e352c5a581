/*
 * Lays out the board whenever the inside comes into view: each tile gets its start frame, loses
 * its glow and sends its taps to tapTile(). The clip and the gate read the solved flag and the
 * pickup from the same cabinet() row.
 */
#include "puzzles/minigames/number_cabinet_clip.hpp"

#include <string>

#include "puzzles/framework/control_arming.hpp"
#include "puzzles/framework/pickup.hpp"
#include "state/my_var.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv {

namespace {
const Pickup kRemote{.child = "remote2", .item = 16, .taken = entryOf(&MyVar::RemoteTakeArr, 2), .completesHotspot = 28};
}  // namespace

const DoorCabinet& NumberCabinetClip::cabinet() {
    static const DoorCabinet c{.solved = flagOf(&MyVar::CalculateDone), .openLabel = "a3", .holds = {kRemote}};
    return c;
}

// A leftover temp would turn the first tap into a second one, and a leftover secondclip would make
// tapTile() ignore every tap.
void NumberCabinetClip::beginState() { temp = secondclip = 0; }

// Every showing starts the board afresh; only its solving is kept.
void NumberCabinetClip::showInside(int frame) {
    if (frame != frameOfLabel(kBehindDoor)) return;
    const number_cabinet::Layout& start = number_cabinet::startLayout();
    for (int n = 1; n <= number_cabinet::kTiles; ++n) {
        Clip* t = tile(n);
        if (!t) continue;
        const auto k = static_cast<std::size_t>(n - 1);
        t->gotoAndStop(start[k]);
        t->setGlow(std::nullopt);
        // Exchanges move tiles towards these points and then put each back on its own, so they are
        // read while the tiles are at rest.
        home_[k] = {t->x(), t->y()};
        armControl(*t, true, [this, n] { tapTile(n); });
    }
}


PuzzleGate minigames::numberCabinetGate() {
    const DoorCabinet& c = NumberCabinetClip::cabinet();
    return {.symbol = "Symbol48_599", .thing = "the number cabinet", .solved = c.solved, .pickups = c.holds};
}

}  // namespace lv
