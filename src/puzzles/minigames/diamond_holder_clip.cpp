#include "puzzles/minigames/diamond_holder_clip.hpp"

#include "puzzles/framework/box_container.hpp"
#include "puzzles/framework/catalogue.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "state/my_var.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv {

namespace {
constexpr int kBox = 2;
}  // namespace

void DiamondHolderClip::onFrame(int frame) {
    stop();
    // Whatever the way out of the drag puzzle, no drag and none of its handlers outlast it.
    if (frame != frameOfLabel(kPuzzleLabel)) stopPuzzle();
    if (frame == 1) return showSmall();
    if (frame == frameOfLabel(kHolderLabel)) return showHolder();
    if (frame == frameOfLabel(kPuzzleLabel)) return showPuzzle();
    if (frame == frameOfLabel(kSolvedLabel)) return showSolved();
}

// Once solved the box stands open in the cabinet at every showing, and is never armed again.
void DiamondHolderClip::showSmall() {
    host_.arrows().showDownArrow(true);
    if (host_.record().DiamondFixDone) gotoAndStop(kSolvedLabel);
}

void DiamondHolderClip::showHolder() {
    if (host_.record().DiamondHitCount >= 4) return gotoAndStop(kPuzzleLabel);
    setUpSockets();
    host_.arrows().showDownArrow(false);
    armBack();
}

// Every visit starts its stage afresh: only completed stages are kept.
void DiamondHolderClip::showPuzzle() {
    stage_ = placed_ = dragged_ = sliding_ = 0;
    hits_.fill(false);
    if (Clip* dup = child("dup")) {
        dupHome_ = {dup->x(), dup->y()};
        dup->setVisible(false);
    }
    // Left during the last stage change, the record holds every stage but not yet the solving.
    if (currentStage() == 0) {
        host_.record().DiamondFixDone = true;
        host_.progressChanged();
    }
    if (host_.record().DiamondFixDone) return gotoAndStop(kSolvedLabel);
    host_.arrows().showDownArrow(false);
    armBack();
    armStage();
    for (int k = 1; k <= kStages; ++k)
        if (Clip* mark = child("bb" + std::to_string(k))) mark->setAlpha(MyVar::isTrue(host_.record().DiamondFixArr, k) ? 1 : 0);
}

void DiamondHolderClip::showSolved() {
    hold_.unlock();
    catalogue::finishBoxIfDone(kBox, host_.record());
    host_.record().BoxNumberClue = true;
    host_.progressChanged();
    host_.arrows().showDownArrow(true);
}

void DiamondHolderClip::armBack() {
    armBoxBackButton(*this, host_, [this] { stopPuzzle(); });
}


PuzzleGate minigames::diamondHolderGate() {
    PuzzleGate g{.symbol = "ffhfhfcopy_62", .thing = "the blue case in the cabinet",
                 .solved = flagOf(&MyVar::DiamondFixDone), .gives = {flagOf(&MyVar::BoxNumberClue)},
                 .standsOpen = true};
    for (std::size_t k = 1; k < kDiamondItems.size(); ++k)
        g.items.push_back({kDiamondItems[k], entryOf(&MyVar::DiamondHitArr, static_cast<int>(k))});
    return g;
}

}  // namespace lv
