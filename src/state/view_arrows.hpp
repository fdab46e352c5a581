#pragma once
// The rooms' arrows as the puzzle content uses them. The rooms implement it and the puzzles are
// handed it directly; it lives here, below both, so neither has to see the other.
namespace lv {

class Clip;

class ViewArrows {
public:
    virtual ~ViewArrows() = default;
    // The arrows as the view and the open close-up want them.
    virtual void BtnVisible_Fun() = 0;
    // The main down arrow, shown (and armed) or hidden, for content with a close-up of its own.
    virtual void showDownArrow(bool shown) = 0;
    // The side arrows and the down arrow are hidden.
    virtual void hideArrows() = 0;
    // The junction: the close-up the down arrow closes, and its two ways on.
    virtual void setMClip(Clip* closeUp) = 0;
    virtual void InnerLeft_btnFun() = 0;
    virtual void InnerRight_btnFun() = 0;
};

}  // namespace lv
