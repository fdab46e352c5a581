// The drag puzzle of box 2: a held piece's copy trails the finger; a barrier touched flashes and
// sends it home, and only its own outline takes it when the finger lifts, else it slides home in
// sight. Four placed pieces close a stage.
#include <string>

#include "engine/stage.hpp"
#include "puzzles/framework/box_container.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/minigames/diamond_holder_clip.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {
constexpr double kFollow = 0.3;  // of the way left to the finger, each frame
constexpr int kBarriers = 4;
constexpr double kStageChangeSeconds = 0.5;
constexpr double kToSolvedMs = 300;
constexpr double kSlideHomeSeconds = 0.25;
constexpr double kFlashSeconds = 0.6;
const Glow kTouchedGlow{.color = 0xffc23a, .alpha = 1, .blurX = 20, .blurY = 20, .strength = 4};

// Pieces are numbered straight through the stages: stage 2 has (2 - 1) * 4 + 1 = 5 up to 2 * 4 =
// 8. Stage 0 gives -3 to 0, which offers no piece.
int firstPiece(int stage) { return (stage - 1) * DiamondHolderClip::kPiecesPerStage + 1; }
int lastPiece(int stage) { return stage * DiamondHolderClip::kPiecesPerStage; }

void fadeTo(Stage& stage, Clip* c, double alpha) {
    // A missing clip is passed over, so callers can hand in a child lookup unchecked.
    if (!c) return;
    TweenSpec fade;
    fade.alpha = alpha;
    stage.tweens().to(*c, kStageChangeSeconds, std::move(fade), stage.nowMs());
}
}  // namespace

Clip* DiamondHolderClip::piece(int n) const { return child("m" + std::to_string(n)); }
Clip* DiamondHolderClip::outline(int n) const { return child("n" + std::to_string(n)); }

int DiamondHolderClip::currentStage() {
    for (int k = 1; k <= kStages; ++k)
        if (!MyVar::isTrue(host_.record().DiamondFixArr, k)) return k;
    return 0;
}

// The first stage not yet complete is offered; every other piece is put away.
void DiamondHolderClip::armStage() {
    stage_ = currentStage();
    for (int n = 1; n <= kStages * kPiecesPerStage; ++n) {
        if (Clip* o = outline(n)) o->setAlpha(0);
        Clip* p = piece(n);
        if (!p) continue;
        const bool offered = n >= firstPiece(stage_) && n <= lastPiece(stage_);
        p->setVisible(offered);
        if (offered)
            armControl(*p, PointerKind::Press, true, [this, n] { press(n); });
        else
            disarmControl(*p);
    }
    // Heard from the whole stage, since the pressed piece is hidden during the drag and the finger
    // may lift anywhere.
    host_.stage().onStageRelease(kReleaseKey, [this](const PointerEvent&) { release(); }, this);
}

void DiamondHolderClip::press(int n) {
    Clip* p = piece(n);
    Clip* dup = child("dup");
    // Refuses a second piece while one is held, and a piece already placed.
    if (dragged_ != 0 || !p || !dup || hits_[static_cast<std::size_t>(n)]) return;
    dragged_ = n;
    // The piece itself is only hidden, not moved, so its position still tells cancelDrag where the
    // copy must slide back to.
    p->setVisible(false);
    dup->gotoAndStop(n);
    dup->setPosition(p->x(), p->y());
    raiseToTop(dup);
    dup->setVisible(true);
    host_.stage().onEnterFrame(kFollowKey, [this] { follow(); }, this);
}

void DiamondHolderClip::follow() {
    Clip* dup = child("dup");
    if (dragged_ == 0 || !dup) return;
    const Point finger = globalToLocal(host_.stage().pointer());
    // Each frame covers 0.3 of the gap that is left: with the finger 100 units away the copy moves
    // 30, then 21. Barriers are tested at the copy's place, not the finger's.
    dup->setPosition(dup->x() + (finger.x - dup->x()) * kFollow, dup->y() + (finger.y - dup->y()) * kFollow);
    if (Clip* pole = touchedBarrier(*dup)) {
        flash(*pole);
        cancelDrag();
    }
}

Clip* DiamondHolderClip::touchedBarrier(const Clip& dragged) const {
    Clip* barriers = child("hitMc");
    if (!barriers) return nullptr;
    for (int k = 1; k <= kBarriers; ++k) {
        Clip* b = barriers->child("hit" + std::to_string(k));
        if (b && dragged.hitTestObject(*b)) return b;
    }
    return nullptr;
}

// The pole lights up and fades, so the player sees what stopped the piece.
void DiamondHolderClip::flash(Clip& pole) {
    pole.setGlow(kTouchedGlow);
    TweenSpec fade;
    Glow out = kTouchedGlow;
    out.alpha = 0;
    fade.glow = out;
    // The pole may be gone before its fade ends, hence the weak pointer.
    fade.onComplete = [weak = pole.weak_from_this()] {
        if (auto p = weak.lock()) p->setGlow(std::nullopt);
    };
    Stage& stage = host_.stage();
    stage.tweens().to(pole, kFlashSeconds, std::move(fade), stage.nowMs());
}

void DiamondHolderClip::release() {
    // Kept in a local because endDrag and cancelDrag both clear dragged_.
    const int n = dragged_;
    Clip* dup = child("dup");
    Clip* target = outline(n);
    Clip* mark = dup ? dup->child("dd") : nullptr;
    if (n == 0) return;
    // The copy is what must touch the outline. As it trails the finger, a quick lift over the
    // right outline can still miss.
    if (!target || !mark || !mark->hitTestShapes(*target)) return cancelDrag();
    hits_[static_cast<std::size_t>(n)] = true;
    // The piece stays hidden here, as endDrag brings back only a sliding one; its outline, now
    // opaque, stands in for it.
    endDrag();
    target->setAlpha(1);
    if (++placed_ < kPiecesPerStage) return;
    placed_ = 0;
    stageComplete(stage_);
}

// The copy slides back to its piece's place in sight, with input held; nothing is counted.
void DiamondHolderClip::cancelDrag() {
    const int n = dragged_;
    Clip* dup = child("dup");
    Clip* p = piece(n);
    if (n == 0) return;
    if (Clip* o = outline(n)) o->setAlpha(0);
    host_.stage().offEnterFrame(kFollowKey);
    // Cleared before the slide begins, so the finger's lift during it finds nothing held and
    // release() does nothing.
    dragged_ = 0;
    if (!dup || !p) return endDrag();
    // sliding_ and the hold go together: endDrag clears both, whether the copy has arrived or the
    // box is left halfway.
    sliding_ = n;
    hold_.lock();
    TweenSpec home;
    home.x = p->x();
    home.y = p->y();
    home.onComplete = [this] { endDrag(); };
    Stage& stage = host_.stage();
    stage.tweens().to(*dup, kSlideHomeSeconds, std::move(home), stage.nowMs());
}

// Ends a drag after a placing, a finished slide or an exit, and may run with nothing held. A piece
// still held at an exit stays hidden until armStage shows it again.
void DiamondHolderClip::endDrag() {
    dragged_ = 0;
    host_.stage().offEnterFrame(kFollowKey);
    if (sliding_ != 0) {
        if (Clip* p = piece(sliding_)) p->setVisible(true);
        sliding_ = 0;
        hold_.unlock();
    }
    if (Clip* dup = child("dup")) {
        // A slide still running would pull the copy away from the home place set below.
        host_.stage().tweens().killOf(*dup);
        dup->setVisible(false);
        dup->setPosition(dupHome_.x, dupHome_.y);
    }
}

void DiamondHolderClip::stopPuzzle() {
    endDrag();
    host_.stage().offStageRelease(kReleaseKey);
}

// The record first: a stage once complete stays complete, whenever the box is left.
void DiamondHolderClip::stageComplete(int k) {
    // Held through the fades. nextStage gives input back if another stage follows; after the last
    // one the hold is left for showSolved to release.
    hold_.lock();
    MyVar::setFlag(host_.record().DiamondFixArr, k, true);
    host_.progressChanged();
    Stage& stage = host_.stage();
    for (int n = firstPiece(k); n <= lastPiece(k); ++n) {
        fadeTo(stage, outline(n), 0);
        if (Clip* p = piece(n)) disarmControl(*p);
    }
    fadeTo(stage, child("bb" + std::to_string(k)), 1);
    // Waits as long as the fades take: 0.5 seconds, given to the timer as 500 milliseconds.
    stage.timers().after(kStageChangeSeconds * 1000, [this, k] { nextStage(k); }, this);
}

void DiamondHolderClip::nextStage(int k) {
    for (int n = firstPiece(k); n <= lastPiece(k); ++n)
        if (Clip* p = piece(n)) p->setVisible(false);
    // The record decides what comes next, not k + 1, so a later stage already complete is skipped.
    if (currentStage() != 0) {
        hold_.unlock();
        return armStage();
    }
    host_.record().DiamondFixDone = true;
    host_.progressChanged();
    // The release handler goes now, before the short wait, so no lift of the finger reaches the
    // finished puzzle.
    stopPuzzle();
    host_.stage().timers().after(kToSolvedMs, [this] { lv::closeBox(*this); }, this);
}

}  // namespace lv
