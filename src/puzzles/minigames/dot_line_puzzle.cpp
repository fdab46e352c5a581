/*
 * Runs one stroke of the pen, from the press on dot 1 to a win or to the undo on release. The
 * press hooks three stage handlers: a move only records the pointer, a frame carries the pen there
 * and tests its tip against the dots, and a release wipes the attempt. A hit joins hitArr_, draws
 * its segment into con_ and opens a fresh layer, after which the order is checked. A win goes into
 * the record at once, and the panel moves on after a delay.
 */
#include "puzzles/minigames/dot_line_puzzle.hpp"

#include <string>

#include "engine/stage.hpp"
#include "engine/symbol_library.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/minigames/junction_hotspot.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {
constexpr double kThreadWidth = 5;
constexpr unsigned kThreadColour = 0xFF66FF;
constexpr const char* kThreadTexture = "RT3";
constexpr const char* kLayerSymbol = "DUMMY";
constexpr const char* kPanelSolvedLabel = "a4";  // the nail panel's state after the win (the art's label)
}  // namespace

// drawing_ stays true through the delay after a win too, since win() does not call endStroke(), so
// leaving then also restores the pointer. The weak main_ keeps the stage from being touched once
// the main clip is gone.
DotLinePuzzle::~DotLinePuzzle() {
    if (!drawing_) return;
    if (auto main = main_.lock()) host_.stage().setPointerVisible(true);
}

Clip* DotLinePuzzle::dot(int n) const { return child("d" + std::to_string(n)); }

void DotLinePuzzle::onFrame(int) {
    stop();
    main_ = host_.mainClip().weak_from_this();
    gameEnd_ = false;
    nailDone_ = false;
    hitArr_.clear();
    eArr_.clear();
    newLayer();
    // The pen follows the finger: it must never take the press meant for a dot.
    if (Clip* pen = child("dragclip")) {
        pen->setMouseEnabled(false);
        pen->setMouseChildren(false);
    }
    if (!host_.record().LineDone) arm();
}

void DotLinePuzzle::arm() {
    if (Clip* nail = child("nail")) nail->setVisible(true);
    gameEnd_ = false;
    if (Clip* solved = child("sclip")) solved->setVisible(false);
    // True means already hit, and scan() skips that dot. The reset comes before the nailDone_ test
    // because arm() also runs after a release, when dot 1 already has its handler.
    enab_.fill(false);
    if (nailDone_) return;
    // A stroke can only start on dot 1.
    if (Clip* first = dot(1)) {
        armControl(*first, PointerKind::Press, true, [this] { press(host_.stage().pointer()); });
        nailDone_ = true;
    }
}

void DotLinePuzzle::press(Point at) {
    if (drawing_ || gameEnd_) return;
    Clip* first = dot(1);
    if (!first) return;
    drawing_ = true;
    if (Clip* nail = child("nail")) nail->setVisible(false);
    // Seeds the position, so a scan before the first move tests where the finger went down.
    pointer_ = at;
    if (Clip* pen = child("dragclip")) {
        Point p = globalToLocal(at);
        pen->setPosition(p.x, p.y);
    }
    // Set before newLayer(), which starts the layer's line at start_. If dot 1 is the first hit,
    // its segment has zero length.
    start_ = {first->x(), first->y()};
    Stage& stage = host_.stage();
    stage.setPointerVisible(false);
    newLayer();
    // Owned by the puzzle: none of them outlives it, however the close-up is left.
    stage.onEnterFrame(kScanKey, [this] { scan(); }, this);
    stage.onStageRelease(kReleaseKey, [this](const PointerEvent&) { release(); }, this);
    stage.onStageMove(kMoveKey, [this](const PointerEvent& e) { pointer_ = e.stage; }, this);
}

// One dot at most per frame: the first in number order that the pen's tip touches.
void DotLinePuzzle::scan() {
    Clip* pen = child("dragclip");
    if (!pen) return;
    Point p = globalToLocal(pointer_);
    pen->setPosition(p.x, p.y);
    Clip* tip = pen->child("tt");
    if (!tip) return;
    for (int n = 1; n <= dot_line::kDots; ++n) {
        Clip* d = dot(n);
        if (d && !enab_[n] && tip->hitTestObject(*d)) return hit(n);
    }
}

void DotLinePuzzle::hit(int n) {
    Clip* d = dot(n);
    enab_[n] = true;
    hitArr_.push_back(n);
    d->gotoAndStop(2);
    if (con_) {
        LineSurface& lines = con_->lines();
        lines.clear();
        lines.lineStyle(kThreadWidth, kThreadColour, 1);
        lines.lineTexture(kThreadTexture);
        lines.moveTo(start_.x, start_.y);
        lines.lineTo(d->x(), d->y());
        eArr_.push_back(con_);
    }
    start_ = {d->x(), d->y()};
    newLayer();
    check();
}

// A hit keeps its position in the stroke, so a wrong one is undone only by lifting the finger:
// after 1, 3, 2, positions 2 and 3 can no longer match. With dots 1 to 36 hit in order, matched is
// 36 and dot 4 can be hit again; dot 37 next makes it 37 and wins.
void DotLinePuzzle::check() {
    if (static_cast<int>(hitArr_.size()) < dot_line::kSecondChanceMatches) return;
    const int matched = dot_line::matches(hitArr_);
    if (matched == dot_line::kSecondChanceMatches) enab_[dot_line::kSecondChanceDot] = false;
    if (matched == dot_line::kDots) win();
}

void DotLinePuzzle::win() {
    // Recorded before the delay, so leaving during the ending keeps the win.
    host_.record().LineDone = true;
    host_.progressChanged();
    hold_.lock();
    if (Clip* solved = child("sclip")) solved->setVisible(true);
    gameEnd_ = true;
    Stage& stage = host_.stage();
    stage.offEnterFrame(kScanKey);
    stage.offStageRelease(kReleaseKey);
    stage.offStageMove(kMoveKey);
    stage.timers().after(kEndingMs, [this] { ending(); }, this);
}

void DotLinePuzzle::release() {
    if (gameEnd_) return;
    endStroke();
    if (Clip* pen = child("dragclip"))
        if (Clip* rest = child("ss")) pen->setPosition(rest->x(), rest->y());
    // The layer waiting for the next segment is not yet in eArr_, so removeLayers() would leave
    // its lines.
    if (con_) con_->lines().clear();
    removeLayers();
    hitArr_.clear();
    showDots(1);
    arm();
}

void DotLinePuzzle::ending() {
    endStroke();
    if (con_) con_->lines().clear();
    showDots(2);
    removeLayers();
    hitArr_.clear();
    for (const char* name : {"dragclip", "nail"})
        if (Clip* c = child(name)) c->setVisible(false);
    Clip* panel = parent();
    if (!panel) return;
    // Looked up while this clip is still in the panel; null if the panel's parent is of another
    // type, and then nobody is told.
    auto* junction = dynamic_cast<JunctionHotspot*>(panel->parent());
    // The panel's next state no longer holds the puzzle: nothing of this clip is touched after.
    panel->gotoAndStop(kPanelSolvedLabel);
    if (junction) junction->nailPanelSolved();
}

void DotLinePuzzle::endStroke() {
    drawing_ = false;
    Stage& stage = host_.stage();
    stage.setPointerVisible(true);
    stage.offEnterFrame(kScanKey);
    stage.offStageRelease(kReleaseKey);
    stage.offStageMove(kMoveKey);
}

void DotLinePuzzle::newLayer() {
    std::shared_ptr<Clip> layer = library_.create(kLayerSymbol);
    if (!layer) return;
    con_ = addChild(layer);
    // Under the pins and the pen, so the thread runs behind them.
    if (Clip* first = dot(1)) setChildIndex(con_, childIndex(first));
    con_->lines().moveTo(start_.x, start_.y);
}

void DotLinePuzzle::removeLayers() {
    for (Clip* layer : eArr_) removeChild(layer);
    eArr_.clear();
}

void DotLinePuzzle::showDots(int frame) {
    for (int n = 1; n <= dot_line::kDots; ++n)
        if (Clip* d = dot(n)) d->gotoAndStop(frame);
}

}  // namespace lv
