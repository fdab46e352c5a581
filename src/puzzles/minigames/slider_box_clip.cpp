#include "puzzles/minigames/slider_box_clip.hpp"

#include "puzzles/framework/box_container.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/framework/pickup.hpp"
#include "state/my_var.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv {

namespace {

const Pickup kPaper{.child = "paper1",
                    .item = 13,
                    .taken = entryOf(&MyVar::PaperTakeArr, 1),
                    .finishesBox = 3,
                    .completesHotspot = 21};

}  // namespace

void SliderBoxClip::onFrame(int frame) {
    stop();
    if (frame == 1) return showSmall();
    if (frame == 2) return showSockets();
    if (frame == frameOfLabel(kSlidersLabel)) return showSliders();
    if (frame == frameOfLabel(kOpenLabel)) return showOpen();
}

// Once solved the box stands open in its bay at every showing, and is never armed again.
void SliderBoxClip::showSmall() {
    host_.arrows().showDownArrow(true);
    if (host_.record().DragDone) gotoAndStop(kOpenLabel);
}

void SliderBoxClip::showSockets() {
    host_.arrows().showDownArrow(false);
    armBack();
    if (host_.record().IconHitCount >= kSockets) return gotoAndStop(kSlidersLabel);
    setUpSockets();
}

// The sliders stand where they are drawn at every entry; only the solving is kept.
void SliderBoxClip::showSliders() {
    host_.arrows().showDownArrow(false);
    armBack();
    endDrag();
    prevX = curX = 0;
    if (host_.record().DragDone) return gotoAndStop(kOpenLabel);
    hold_.unlock();
    armSliders();
}

void SliderBoxClip::showOpen() {
    host_.arrows().showDownArrow(true);
    hold_.unlock();
    if (Clip* paper = child(kPaper.child)) armPickup(host_, kPaper, *paper);
}

void SliderBoxClip::armBack() {
    armBoxBackButton(*this, host_, [this] { endDrag(); });
}


PuzzleGate minigames::sliderBoxGate() {
    PuzzleGate g{.symbol = "Symbol69copy_497", .thing = "the slider box",
                 .solved = flagOf(&MyVar::DragDone), .pickups = {kPaper},
                 .standsOpen = true};
    // One icon into each of the four sockets.
    for (int k = 1; k <= 4; ++k) g.items.push_back({40, entryOf(&MyVar::IconHitArr, k)});
    return g;
}

}  // namespace lv
