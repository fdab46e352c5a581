#pragma once
// The inventory bar as the rooms and the puzzles use it. The bar implements it and they are handed
// it directly; it lives here, below all three, so none of them has to see another.
namespace lv {

class Clip;

class ItemBar {
public:
    virtual ~ItemBar() = default;
    // Deselects every item.
    virtual void RemFun() = 0;
    // Uses up the selected item: it leaves the bar and the others close up.
    virtual void coomonremo() = 0;
    // Item n flies into the bar.
    virtual void subtakeInv(int n) = 0;
    // One more of a counted item already in the bar: its count label goes up.
    virtual void subtakeInv1(int n) = 0;
    // The count label of the counted item shows the count held.
    virtual void ItextFun() = 0;
    // The last icon of the counted item was used: it leaves the bar.
    virtual void IconTakeFun() = 0;
    // The selected item is matched against the exit door's strip frame, which is told of a match;
    // false when there was none.
    virtual bool PaperHitChkFun() = 0;
    // The selected item is matched against the diamond holder's sockets, which is told of a match;
    // false when there was none.
    virtual bool DiamondHitChkFun() = 0;
    // The icon md<n>; the item is selected while it shows frame 2.
    virtual Clip* icon(int n) const = 0;
};

}  // namespace lv
