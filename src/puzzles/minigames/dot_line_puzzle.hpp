#pragma once
// The dot-line puzzle on the nail panel: one unbroken stroke of the pen through the 37 pins in
// their numbered order. Each pin passed in the stroke adds a straight thread to it; lifting the
// finger undoes the whole stroke.
#include <array>
#include <memory>
#include <vector>

#include "engine/clip.hpp"
#include "puzzles/framework/input_hold.hpp"
#include "puzzles/minigames/dot_line_order.hpp"
#include "puzzles/minigames/minigame_host.hpp"

namespace lv {

class SymbolLibrary;

class DotLinePuzzle : public Clip {
public:
    static constexpr const char* kScanKey = "dotLineScan";
    static constexpr const char* kReleaseKey = "dotLineRelease";
    static constexpr const char* kMoveKey = "dotLineMove";
    static constexpr double kEndingMs = 500;  // the solved picture and the thread, before the panel moves on

    DotLinePuzzle(MinigameHost& host, const SymbolLibrary& library) : host_(host), library_(library), hold_(host, *this) {}
    // A stroke cut short by leaving (the close-up closed, the view or the game left) gives the
    // pointer back.
    ~DotLinePuzzle() override;
    void onFrame(int frame) override;

private:
    Clip* dot(int n) const;
    void arm();
    void press(Point at);
    void scan();
    void hit(int n);
    void check();
    void win();
    void release();
    void ending();
    void newLayer();
    void removeLayers();
    void endStroke();  // the pointer back and the stage handlers gone
    void showDots(int frame);

    MinigameHost& host_;
    const SymbolLibrary& library_;
    InputHold hold_;
    bool gameEnd_ = false, nailDone_ = false, drawing_ = false;
    std::array<bool, dot_line::kDots + 1> enab_{};  // by dot number; [0] unused
    std::vector<int> hitArr_;
    std::vector<Clip*> eArr_;  // finished segments, each a layer of its own
    Clip* con_ = nullptr;      // the layer the next segment goes into
    Point start_;              // where the next segment starts: the last dot hit
    Point pointer_;            // stage position of the finger
    std::weak_ptr<Clip> main_;
};

}  // namespace lv
