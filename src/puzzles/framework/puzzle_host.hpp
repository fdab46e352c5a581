#pragma once
// What the puzzle content works with: the stage, the progress record, the inventory bar and the
// rooms' arrows, handed over directly, and the little it needs of the main game object.
#include <string>

#include "engine/stage.hpp"
#include "puzzles/framework/refusal.hpp"
#include "state/my_var.hpp"
#include "state/item_bar.hpp"
#include "state/view_arrows.hpp"

namespace lv {

class Clip;

class PuzzleHost {
public:
    PuzzleHost(Stage& stage, MyVar& record, ItemBar& bar, ViewArrows& arrows)
        : stage_(stage), record_(record), bar_(bar), arrows_(arrows) {}
    virtual ~PuzzleHost() = default;
    PuzzleHost(const PuzzleHost&) = delete;
    PuzzleHost& operator=(const PuzzleHost&) = delete;

    // The clock, the tweens and the timers.
    Stage& stage() { return stage_; }
    MyVar& record() { return record_; }
    ItemBar& bar() { return bar_; }
    ViewArrows& arrows() { return arrows_; }
    // The input lock, held by `taker` until it lets go or leaves the stage.
    void DisabledFunc(const Clip& taker) { stage_.holdInput(taker); }
    void EnabledFunc(const Clip& taker) { stage_.releaseInput(taker); }

    // The main clip lives for the whole game: work that must outlive a content clip is owned by it.
    virtual Clip& mainClip() = 0;
    virtual void playSound(const std::string& name) = 0;
    // The record changed: saved shortly after.
    virtual void progressChanged() = 0;
    // A tap turned down: a rattle, and the thing tapped shakes a little: the lock or the puzzle as
    // drawn (its tap areas are all but clear), or a key. Every refusal of the content is this one,
    // so none goes unheard.
    void refuse(Clip& shaken) {
        playSound("rattle");
        refusal_.shake(shaken);
    }

private:
    Stage& stage_;
    MyVar& record_;
    ItemBar& bar_;
    ViewArrows& arrows_;
    Refusal refusal_{stage_};
};

}  // namespace lv
