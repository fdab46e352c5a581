/*
 * Runs the conveyor box through its small, puzzle and open states. The cells' own frames are the
 * layout: a tap reads them with layout(), the conveyor rules work out the result and show() writes
 * it back. home_ is filled on entering the puzzle, and later moves and falls rely on it. A slider
 * tap acts at once, while a gliding block holds input until finishMove swaps the frames and looks
 * for the win. MoveDone, once set, sends later visits on to the open state.
 */
#include "puzzles/minigames/conveyor_box_clip.hpp"

#include <optional>
#include <string>
#include <utility>

#include "engine/stage.hpp"
#include "puzzles/framework/box_container.hpp"
#include "puzzles/framework/catalogue.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/framework/down_button.hpp"
#include "puzzles/framework/pickup.hpp"
#include "state/my_var.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv {

namespace {

constexpr int kBox = 1;
constexpr int kPuzzleFrame = 2;
constexpr const char* kOpenLabel = "a3";
constexpr double kMoveSeconds = 0.4;
constexpr double kDropSeconds = 0.6;
const Glow kMoveGlow{.color = 0xffffff, .alpha = 1, .blurX = 10, .blurY = 10};

const Pickup& nail() {
    // Static, because the handler armPickup sets keeps a reference to this row after showOpen has
    // returned.
    static const Pickup p{.child = "nail", .item = 9, .taken = flagOf(&MyVar::nailNum), .completesHotspot = 1};
    return p;
}

}  // namespace

void ConveyorBoxClip::onFrame(int frame) {
    stop();
    // A glide cut off by leaving the puzzle must not reach finishMove in another state, nor leave
    // the input held.
    if (frame != kPuzzleFrame) endMove();
    if (frame == 1) return showSmall();
    if (frame == kPuzzleFrame) return showPuzzle();
    if (frame == frameOfLabel(kOpenLabel)) return showOpen();
}

void ConveyorBoxClip::showSmall() {
    host_.arrows().showDownArrow(true);
    if (host_.record().MoveDone) gotoAndStop(kOpenLabel);
}

// Every visit starts afresh: the start layout, the slider on its first frame.
void ConveyorBoxClip::showPuzzle() {
    host_.arrows().showDownArrow(false);
    if (Clip* back = child("Down_btn1"))
        armDownButton(*back, host_, [this] {
            setCellsShown(false);
            close();
        });
    if (host_.record().MoveDone) return gotoAndStop(kOpenLabel);
    for (int n = 1; n <= conveyor::kCells; ++n) {
        Clip* c = cell(n);
        if (!c) continue;
        // Cell n sits at index n - 1. Glides and falls use these places, since a clip itself may
        // be away from its cell in the middle of a move.
        home_[static_cast<std::size_t>(n - 1)] = {c->x(), c->y()};
        armControl(*c, false, [this, n] { tapCell(n); });
    }
    show(conveyor::startLayout());
    lost_ = 0;
    if (Clip* slider = child("slider")) armControl(*slider, true, [this] { tapSlider(); });
}

void ConveyorBoxClip::showOpen() {
    catalogue::finishBoxIfDone(kBox, host_.record());
    host_.progressChanged();
    host_.arrows().showDownArrow(true);
    if (Clip* c = child(nail().child)) armPickup(host_, nail(), *c);
}

void ConveyorBoxClip::close() {
    endMove();
    if (BoxContainer* c = containerOf(*this)) c->setFun();
}

Clip* ConveyorBoxClip::cell(int n) const { return child("m" + std::to_string(n)); }

conveyor::Layout ConveyorBoxClip::layout() const {
    conveyor::Layout l{};
    for (int n = 1; n <= conveyor::kCells; ++n) {
        Clip* c = cell(n);
        // A cell without a clip counts as empty, so the rules still get a full layout.
        l[static_cast<std::size_t>(n - 1)] = c ? c->currentFrame() : conveyor::kEmpty;
    }
    return l;
}

// Only a cell holding a block shows the hand.
void ConveyorBoxClip::show(const conveyor::Layout& l) {
    for (int n = 1; n <= conveyor::kCells; ++n) {
        Clip* c = cell(n);
        if (!c) continue;
        int frame = l[static_cast<std::size_t>(n - 1)];
        c->gotoAndStop(frame);
        c->setButtonMode(frame != conveyor::kEmpty);
    }
}

void ConveyorBoxClip::setCellsShown(bool shown) {
    for (int n = 1; n <= conveyor::kCells; ++n)
        if (Clip* c = cell(n)) c->setVisible(shown);
}

void ConveyorBoxClip::disarmPuzzle() {
    if (Clip* slider = child("slider")) disarmControl(*slider);
    for (int n = 1; n <= conveyor::kCells; ++n)
        if (Clip* c = cell(n)) disarmControl(*c);
}

// Input is off while a block moves; a tap that slips through then changes nothing.
void ConveyorBoxClip::tapSlider() {
    Clip* slider = child("slider");
    if (!slider || hold_.held()) return;
    int frame = conveyor::nextSliderFrame(slider->currentFrame());
    // Read before show() overwrites the cells, because both the shift and the lost block are
    // worked out from the old layout. With the slider already on 5 a tap leaves it there but still
    // moves the row left: a block in cell 7 goes to 6, and one that stood in 6 is lost.
    conveyor::Layout before = layout();
    slider->gotoAndStop(frame);
    show(conveyor::shifted(before, frame));
    if (std::optional<conveyor::LostBlock> lost = conveyor::lostBlock(before, frame)) dropIntoTray(*lost);
}

// The block falls from its cell into the next free place of the tray, and the note says how to
// start again: the rule stays, but the player sees why the box can no longer be won.
void ConveyorBoxClip::dropIntoTray(const conveyor::LostBlock& lost) {
    if (Clip* note = child("lostNote")) note->setVisible(true);
    // The first block lost in a visit uses lost1, the second lost2.
    Clip* fallen = child("lost" + std::to_string(++lost_));
    if (!fallen) return;
    TweenSpec drop;
    // The goal is the tray clip's own place and scale, so it must be read before the clip is moved
    // up to the cell at full size.
    drop.x = fallen->x();
    drop.y = fallen->y();
    drop.scaleX = fallen->scaleX();
    drop.scaleY = fallen->scaleY();
    drop.ease = Ease::BounceOut;
    const Point from = home_[static_cast<std::size_t>(lost.cell - 1)];
    fallen->gotoAndStop(lost.block);
    fallen->setPosition(from.x, from.y);
    fallen->setScale(1);
    fallen->setVisible(true);
    Stage& stage = host_.stage();
    stage.tweens().to(*fallen, kDropSeconds, std::move(drop), stage.nowMs());
}

void ConveyorBoxClip::tapCell(int n) {
    Clip* from = cell(n);
    Clip* slider = child("slider");
    if (!from || !slider || hold_.held() || from->currentFrame() == conveyor::kEmpty) return;
    raiseToTop(from);
    int partner = conveyor::partnerOf(n);
    Clip* to = cell(partner);
    // The partner must be empty and the gate open over the column. On slider frame 1 columns 1 to
    // 3 are open, so the block in cell 1 can go down to cell 6, while the one in cell 5 has to
    // wait for frame 3.
    if (!to || to->currentFrame() != conveyor::kEmpty || !conveyor::columnOpen(conveyor::columnOf(n), slider->currentFrame()))
        return;
    const Point target = home_[static_cast<std::size_t>(partner - 1)];
    const Point start = home_[static_cast<std::size_t>(n - 1)];
    from->setGlow(kMoveGlow);
    hold_.lock();
    moving_ = from->weak_from_this();
    // The empty partner takes the vacated place at once, so the two clips trade places until
    // finishMove sends both home.
    to->setPosition(start.x, start.y);
    TweenSpec glide;
    glide.x = target.x;
    glide.y = target.y;
    glide.onComplete = [this, n, partner] { finishMove(n, partner); };
    Stage& stage = host_.stage();
    stage.tweens().to(*from, kMoveSeconds, std::move(glide), stage.nowMs());
}

void ConveyorBoxClip::finishMove(int from, int to) {
    Clip* a = cell(from);
    Clip* b = cell(to);
    moving_.reset();
    if (!a || !b) return hold_.unlock();
    a->setGlow(std::nullopt);
    const Point homeA = home_[static_cast<std::size_t>(from - 1)];
    const Point homeB = home_[static_cast<std::size_t>(to - 1)];
    // The clips go back to their own cells and only the frames change hands. When block 3 has
    // glided from cell 1 to cell 6, m1 turns empty and m6 shows the block, so cell numbers keep
    // matching places on the board.
    a->setPosition(homeA.x, homeA.y);
    b->setPosition(homeB.x, homeB.y);
    conveyor::Layout l = layout();
    l[static_cast<std::size_t>(to - 1)] = a->currentFrame();
    l[static_cast<std::size_t>(from - 1)] = conveyor::kEmpty;
    show(l);
    hold_.unlock();
    // Only a block's move needs this check. The slider shifts the row as a whole, which brings no
    // blocks side by side that were not so before.
    if (conveyor::solved(l)) win();
}

void ConveyorBoxClip::endMove() {
    if (auto c = moving_.lock()) {
        host_.stage().tweens().killOf(*c);
        c->setGlow(std::nullopt);
    }
    moving_.reset();
    hold_.unlock();
}

// The box then stands open in the cabinet. It closes through its container, as its back button
// would, so the other box there can be opened again at once.
void ConveyorBoxClip::win() {
    // Set before the container closes the box, because showSmall reads it to send the clip on to
    // the open frame.
    host_.record().MoveDone = true;
    host_.progressChanged();
    disarmPuzzle();
    setCellsShown(false);
    if (BoxContainer* c = containerOf(*this)) c->setFun();
    // Closing may already have taken the clip off the puzzle frame; only one still there is sent
    // on from here.
    if (currentFrame() == kPuzzleFrame) gotoAndStop(kOpenLabel);
}


PuzzleGate minigames::conveyorBoxGate() {
    return {.symbol = "sgsfgfg_88", .thing = "the green conveyor box in the cabinet",
            .solved = flagOf(&MyVar::MoveDone), .pickups = {nail()},
            .standsOpen = true};
}

}  // namespace lv
