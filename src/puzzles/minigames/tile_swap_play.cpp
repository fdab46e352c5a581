// Playing one board of the tile-swap cabinet: a finger pushes a tile on from cell to cell through
// the empty one, and the flower, glowing, hops where the board's rules send it.
#include <string>

#include "engine/stage.hpp"
#include "engine/tween_sequence.hpp"
#include "puzzles/framework/catalogue.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/minigames/tile_swap_cabinet.hpp"

namespace lv {

namespace {
constexpr int kHotspot = 19;  // the close-up it shares with the ball clue's door
constexpr double kGlowBlur = 40;
constexpr double kGlowStrength = 3;  // so wide a blur would fade to nothing around so small a flower

Glow glowOf(unsigned colour, double alpha) {
    return {.color = colour, .alpha = alpha, .blurX = kGlowBlur, .blurY = kGlowBlur, .strength = kGlowStrength};
}
}  // namespace

Clip* TileSwapCabinetClip::cell(int n) const { return child("r" + std::to_string(n)); }

tile_swap::Layout TileSwapCabinetClip::layout() const {
    tile_swap::Layout l;
    if (!board_) return l;
    for (int n = 1; n <= tile_swap::cellCount(*board_); ++n) {
        Clip* c = cell(n);
        l.push_back(c ? c->currentFrame() : tile_swap::kEmpty);
    }
    return l;
}

// Only a cell holding a tile shows the hand.
void TileSwapCabinetClip::show(const tile_swap::Layout& l) {
    for (std::size_t k = 0; k < l.size(); ++k) {
        Clip* c = cell(static_cast<int>(k) + 1);
        if (!c) continue;
        c->gotoAndStop(l[k]);
        c->setButtonMode(l[k] != tile_swap::kEmpty);
    }
}

// The handlers belong to the cabinet: they end with it, however its close-up goes.
void TileSwapCabinetClip::press(int n) {
    Clip* pressed = cell(n);
    if (!board_ || !pressed || hold_.held()) return;
    endDrag();
    if (Clip* ball = child("ball")) ball->setPosition(pressed->x(), pressed->y());
    dragged_ = n;
    Stage& stage = host_.stage();
    stage.onStageMove(board_->moveKey, [this](const PointerEvent& e) { drag(e); }, this);
    stage.onStageRelease(board_->releaseKey, [this](const PointerEvent&) { endDrag(); }, this);
}

void TileSwapCabinetClip::drag(const PointerEvent& e) {
    Clip* ball = child("ball");
    if (!board_ || dragged_ == 0 || !ball) return;
    const Point p = globalToLocal(e.stage);
    ball->setPosition(p.x, p.y);
    tile_swap::Layout l = layout();
    for (int next : board_->neighbours[static_cast<std::size_t>(dragged_ - 1)]) {
        Clip* to = cell(next);
        Clip* drop = to ? to->child("dd") : nullptr;
        if (!drop || !tile_swap::canSlide(*board_, l, dragged_, next) || !drop->hitTestObject(*ball)) continue;
        l[static_cast<std::size_t>(next - 1)] = l[static_cast<std::size_t>(dragged_ - 1)];
        l[static_cast<std::size_t>(dragged_ - 1)] = tile_swap::kEmpty;
        show(l);
        dragged_ = next;
        armFlower();
        return;
    }
}

void TileSwapCabinetClip::endDrag() {
    dragged_ = 0;
    for (const tile_swap::Board* b : {&tile_swap::board1(), &tile_swap::board2()}) {
        host_.stage().offStageMove(b->moveKey);
        host_.stage().offStageRelease(b->releaseKey);
    }
}

void TileSwapCabinetClip::armFlower() {
    const tile_swap::Rule* r = board_ ? tile_swap::applicableRule(*board_, layout(), used_) : nullptr;
    Clip* on = r ? cell(r->flowerOn) : nullptr;
    if (Clip* flower = on ? on->child("bb") : nullptr) {
        const int n = r->flowerOn;
        armControl(*flower, true, [this, n] { tapFlower(n); });
    }
}

// The rule is asked again: tiles may have moved since this flower was armed.
void TileSwapCabinetClip::tapFlower(int n) {
    const tile_swap::Rule* r = board_ ? tile_swap::applicableRule(*board_, layout(), used_) : nullptr;
    Clip* on = cell(n);
    Clip* flower = on ? on->child("bb") : nullptr;
    if (!r || r->flowerOn != n || !flower || hold_.held()) return;
    hold_.lock();
    TweenSequence glow(*this);
    TweenSpec in, out;
    in.glow = glowOf(board_->glowColour, 1);
    out.glow = glowOf(board_->glowColour, 0);
    glow.then(*flower, board_->glowInSeconds, in).then(*flower, board_->glowOutSeconds, out).onComplete([this] {
        flowerMoved();
    });
    host_.stage().tweens().run(glow, host_.stage().nowMs());
}

// Only the cabinet's own tweens stop: an item flying into the bar meanwhile lands as usual.
void TileSwapCabinetClip::flowerMoved() {
    hold_.unlock();
    const tile_swap::Rule* r = board_ ? tile_swap::applicableRule(*board_, layout(), used_) : nullptr;
    if (!r) return;
    tile_swap::Layout l = layout();
    tile_swap::apply(*r, l, used_);
    show(l);
    host_.stage().tweens().killOf(*this);
    armFlower();
    winIfSolved();
}

void TileSwapCabinetClip::winIfSolved() {
    if (!board_ || !tile_swap::won(*board_, layout())) return;
    const tile_swap::Board& b = *board_;
    hold_.lock();
    host_.record().*b.solved = true;
    catalogue::completeHotspotIfDone(kHotspot, host_.record());
    host_.progressChanged();
    endDrag();
    for (int n = 1; n <= tile_swap::cellCount(b); ++n)
        if (Clip* c = cell(n)) disarmControl(*c);
    host_.stage().timers().after(b.toNextMs, [this, &b] { gotoAndStop(b.nextLabel); }, this);
}

}  // namespace lv
