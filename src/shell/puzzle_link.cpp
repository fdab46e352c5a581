#include "shell/puzzle_link.hpp"

#include "shell/ads.hpp"

namespace lv {

Clip& PuzzleLink::mainClip() { return ads_; }
Stage& PuzzleLink::stage() { return ads_.services().stage; }
void PuzzleLink::DisabledFunc() { ads_.DisabledFunc(); }
void PuzzleLink::EnabledFunc() { ads_.EnabledFunc(); }
void PuzzleLink::RemFun() { ads_.RemFun(); }
void PuzzleLink::coomonremo() { ads_.coomonremo(); }
void PuzzleLink::subtakeInv(int n) { ads_.subtakeInv(n); }
Clip* PuzzleLink::itemIcon(int n) { return ads_.inventory().icon(n); }
void PuzzleLink::BtnVisible_Fun() { ads_.rooms().BtnVisible_Fun(); }
void PuzzleLink::progressChanged() { ads_.progressChanged(); }

void PuzzleLink::showDownArrow(bool shown) {
    if (shown) return ads_.rooms().showDownArrow();
    if (Clip* down = ads_.child("Down_btn")) down->setVisible(false);
}

}  // namespace lv
