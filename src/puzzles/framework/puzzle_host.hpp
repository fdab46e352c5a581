#pragma once
// What the puzzle content works with: the stage and the inventory bar, handed over directly, and
// the little it needs of the main game object.
#include <string>

#include "engine/stage.hpp"
#include "state/item_bar.hpp"

namespace lv {

class Clip;

class PuzzleHost {
public:
    PuzzleHost(Stage& stage, ItemBar& bar) : stage_(stage), bar_(bar) {}
    virtual ~PuzzleHost() = default;
    PuzzleHost(const PuzzleHost&) = delete;
    PuzzleHost& operator=(const PuzzleHost&) = delete;

    // The clock, the tweens and the timers.
    Stage& stage() { return stage_; }
    ItemBar& bar() { return bar_; }
    // The input lock, held by `taker` until it lets go or leaves the stage.
    void DisabledFunc(const Clip& taker) { stage_.holdInput(taker); }
    void EnabledFunc(const Clip& taker) { stage_.releaseInput(taker); }

    // The main clip lives for the whole game: work that must outlive a content clip is owned by it.
    virtual Clip& mainClip() = 0;
    virtual void playSound(const std::string& name) = 0;
    // The arrows as the view and the open close-up want them.
    virtual void BtnVisible_Fun() = 0;
    // The main down arrow, shown (and armed) or hidden, for content with a close-up of its own.
    virtual void showDownArrow(bool shown) = 0;
    // The record changed: saved shortly after.
    virtual void progressChanged() = 0;

private:
    Stage& stage_;
    ItemBar& bar_;
};

}  // namespace lv
