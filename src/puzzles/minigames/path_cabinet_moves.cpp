// Walking the piece: a tap on it shows an arrow towards each cell it may step to, a tap on an arrow
// slides it there with input off, and the cabinet is judged after every step.
#include <string>
#include <utility>

#include "engine/stage.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/minigames/path_cabinet_clip.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {

namespace pc = path_cabinet;

constexpr int kPiece = 1, kEmpty = 2;  // a cell's frames
constexpr Glow kArrowGlow{.color = 0xFFFFFF, .alpha = 1, .blurX = 5, .blurY = 5};
constexpr pc::Arrow kArrows[] = {pc::Arrow::Up, pc::Arrow::Right, pc::Arrow::Down, pc::Arrow::Left};

std::size_t slot(int cell) { return static_cast<std::size_t>(cell - 1); }
std::size_t slot(pc::Arrow a) { return static_cast<std::size_t>(a); }

}  // namespace

Clip* PathCabinetClip::cell(int n) const { return child("m" + std::to_string(n)); }

Clip* PathCabinetClip::arrow(pc::Arrow a) const {
    Clip* mc = child("mc");
    return mc ? mc->child("a" + std::to_string(static_cast<int>(a))) : nullptr;
}

void PathCabinetClip::hideArrows() {
    for (pc::Arrow a : kArrows) {
        dum_[slot(a)] = 0;
        if (Clip* c = arrow(a)) {
            c->setGlow(std::nullopt);
            c->setVisible(false);
            disarmControl(*c);
        }
    }
}

// Only the piece's cell brings up arrows; a tap anywhere else just puts them away.
void PathCabinetClip::tapCell(int n) {
    Clip* tapped = cell(n);
    Clip* mc = child("mc");
    if (!tapped || !mc || hold_.held() || host_.record().BookDone) return;
    const Point at = home_[slot(n)];
    mc->setPosition(at.x, at.y);
    hideArrows();
    selected_ = 0;
    if (tapped->currentFrame() != kPiece) return;
    selected_ = n;
    for (const pc::Step& s : pc::nextArr(n)) {
        Clip* to = cell(s.cell);
        Clip* a = arrow(s.arrow);
        if (!to || !a || to->currentFrame() != kEmpty) continue;
        dum_[slot(s.arrow)] = s.cell;
        a->setGlow(kArrowGlow);
        a->setVisible(true);
        const pc::Arrow which = s.arrow;
        armControl(*a, true, [this, which] { tapArrow(which); });
    }
}

// The piece slides above the other cells and the arrows, then its cell goes home empty and the
// destination shows the piece.
void PathCabinetClip::tapArrow(pc::Arrow a) {
    const int from = selected_, to = dum_[slot(a)];
    Clip* moving = cell(from);
    Clip* target = to ? cell(to) : nullptr;
    if (!moving || !target || hold_.held() || moving->currentFrame() != kPiece) return;
    AnsArr.push_back(to);
    hold_.lock();
    hideArrows();
    raiseToTop(moving);
    const Point end = home_[slot(to)];
    TweenSpec slide;
    slide.x = end.x;
    slide.y = end.y;
    slide.onComplete = [this, from, to] { slideEnded(from, to); };
    Stage& stage = host_.stage();
    stage.tweens().to(*moving, kSlideSeconds, std::move(slide), stage.nowMs());
}

void PathCabinetClip::slideEnded(int from, int to) {
    if (Clip* c = cell(from)) c->gotoAndStop(kEmpty);
    if (Clip* c = cell(to)) c->gotoAndStop(kPiece);
    hideArrows();
    if (Clip* mc = child("mc")) raiseToTop(mc);
    for (int n = 1; n <= pc::kCells; ++n)
        if (Clip* c = cell(n)) c->setPosition(home_[slot(n)].x, home_[slot(n)].y);
    selected_ = 0;
    hold_.unlock();
    winIfWalked();
}

// Solved only with the page read: the same ten steps before reading it open nothing, but they
// still count if the page is read before the close-up is left.
void PathCabinetClip::winIfWalked() {
    if (host_.record().BookDone || !host_.record().BookClue || !pc::pathFollowed(AnsArr)) return;
    markSolved();
    for (int n = 1; n <= pc::kCells; ++n)
        if (Clip* c = cell(n)) disarmControl(*c);
    openAfter(kToOpenMs);
}

}  // namespace lv
