#pragma once
// What the puzzle content needs of the main game object, and nothing more.
#include <string>

namespace lv {

class Clip;
class Stage;

class PuzzleHost {
public:
    virtual ~PuzzleHost() = default;
    // The main clip lives for the whole game: work that must outlive a content clip is owned by it.
    virtual Clip& mainClip() = 0;
    // The clock, the tweens and the timers.
    virtual Stage& stage() = 0;
    // The input lock, held by `taker` until it lets go or leaves the stage.
    virtual void DisabledFunc(const Clip& taker) = 0;
    virtual void EnabledFunc(const Clip& taker) = 0;
    // Deselects every item of the inventory bar.
    virtual void RemFun() = 0;
    // Uses up the selected item: it leaves the bar and the others close up.
    virtual void coomonremo() = 0;
    // Item n flies into the bar.
    virtual void subtakeInv(int n) = 0;
    // One more of a counted item already in the bar: its count label goes up.
    virtual void subtakeInv1(int n) = 0;
    // The count label of the counted item shows the count held.
    virtual void ItextFun() = 0;
    virtual void playSound(const std::string& name) = 0;
    // The bar's icon md<n>; the item is selected while it shows frame 2.
    virtual Clip* itemIcon(int n) = 0;
    // The arrows as the view and the open close-up want them.
    virtual void BtnVisible_Fun() = 0;
    // The main down arrow, shown (and armed) or hidden, for content with a close-up of its own.
    virtual void showDownArrow(bool shown) = 0;
    // The record changed: saved shortly after.
    virtual void progressChanged() = 0;
};

}  // namespace lv
