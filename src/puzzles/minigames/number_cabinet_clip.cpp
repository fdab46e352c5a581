/*
 * Runs the number cabinet as three states of one clip: the door, the board at "a2" and the open
 * cabinet at "a3". Each frame entered stops the clip and sets up its own state, and CalculateDone
 * sends both earlier states straight to the last. The taps armed here lead into the play code,
 * which sets that flag and jumps to "a3".
 */
#include "puzzles/minigames/number_cabinet_clip.hpp"

#include <string>

#include "puzzles/framework/control_arming.hpp"
#include "puzzles/framework/plain_door.hpp"
#include "puzzles/framework/pickup.hpp"
#include "state/my_var.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv {

namespace {
const Pickup kRemote{.child = "remote2", .item = 16, .taken = entryOf(MyVar::RemoteTakeArr, 2), .completesHotspot = 28};
}  // namespace

void NumberCabinetClip::onFrame(int frame) {
    stop();
    if (frame == 1) return showDoor();
    if (frame == frameOfLabel("a2")) return showTiles();
    if (frame == frameOfLabel("a3")) return showOpen();
}

// Until it is solved the door is shut again at every visit; solved, the cabinet stands open.
void NumberCabinetClip::showDoor() {
    if (MyVar::CalculateDone) return gotoAndStop("a3");
    armPlainDoor(host_, *this, "door1", "a2");
}

// Every showing starts the board afresh; only its solving is kept.
void NumberCabinetClip::showTiles() {
    temp = secondclip = 0;
    if (MyVar::CalculateDone) return gotoAndStop("a3");
    const number_cabinet::Layout& start = number_cabinet::startLayout();
    for (int n = 1; n <= number_cabinet::kTiles; ++n) {
        Clip* t = tile(n);
        if (!t) continue;
        const auto k = static_cast<std::size_t>(n - 1);
        t->gotoAndStop(start[k]);
        t->setGlow(std::nullopt);
        // An exchange moves the tiles only briefly: they return to these places and swap frames
        // instead, so m1 stays the left half of its pair.
        home_[k] = {t->x(), t->y()};
        armControl(*t, true, [this, n] { tapTile(n); });
    }
}

void NumberCabinetClip::showOpen() {
    // The winning move leaves input locked through its pause, and this releases it.
    hold_.unlock();
    if (Clip* remote = child(kRemote.child)) armPickup(host_, kRemote, *remote);
}


PuzzleGate minigames::numberCabinetGate() {
    return {.symbol = "Symbol48_599", .solved = flagOf(MyVar::CalculateDone), .pickups = {kRemote}};
}

}  // namespace lv
