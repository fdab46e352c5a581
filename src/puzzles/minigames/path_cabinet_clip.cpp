#include "puzzles/minigames/path_cabinet_clip.hpp"

#include "puzzles/framework/control_arming.hpp"
#include "puzzles/framework/plain_door.hpp"
#include "puzzles/framework/pickup.hpp"
#include "state/my_var.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv {

namespace {

namespace pc = path_cabinet;

const Pickup kSlide{.child = "slide1", .item = 23, .taken = flagOf(MyVar::slide1Num), .completesHotspot = 33};
const Pickup kIcon{.child = "icon3",
                   .item = 40,
                   .taken = entryOf(MyVar::IconTakeArr, 3),
                   .completesHotspot = 33,
                   .counted = true};

}  // namespace

void PathCabinetClip::onFrame(int frame) {
    stop();
    if (frame == 1) return showDoor();
    if (frame == frameOfLabel("a2")) return showBoard();
    if (frame == frameOfLabel("a3")) return showOpen();
}

// Until it is solved the door is shut again at every visit; solved, the cabinet stands open.
void PathCabinetClip::showDoor() {
    if (MyVar::BookDone) return gotoAndStop("a3");
    armPlainDoor(host_, *this, "door1", "a2");
}

// Every visit starts the walk afresh: the piece on its start cell and no move made.
void PathCabinetClip::showBoard() {
    AnsArr.clear();
    selected_ = 0;
    if (MyVar::BookDone) return gotoAndStop("a3");
    hideArrows();
    for (int n = 1; n <= pc::kCells; ++n) {
        Clip* c = cell(n);
        if (!c) continue;
        c->gotoAndStop(n == pc::kStart ? 1 : 2);
        home_[static_cast<std::size_t>(n - 1)] = {c->x(), c->y()};
        armControl(*c, true, [this, n] { tapCell(n); });
    }
}

// Input comes back here whichever way the cabinet opened.
void PathCabinetClip::showOpen() {
    hold_.unlock();
    for (const Pickup* p : {&kSlide, &kIcon})
        if (Clip* c = child(p->child)) armPickup(host_, *p, *c);
}


PuzzleGate minigames::pathCabinetGate() {
    return {.symbol = "Symbol70copy_632", .needs = {catalogue::isSet(MyVar::BookClue)},
            .solved = flagOf(MyVar::BookDone), .pickups = {kSlide, kIcon}};
}

}  // namespace lv
