#include "shell/puzzle_link.hpp"

#include "shell/ads.hpp"

namespace lv {

Clip& PuzzleLink::mainClip() { return ads_; }
Stage& PuzzleLink::stage() { return ads_.services().stage; }
void PuzzleLink::DisabledFunc(const Clip& taker) { ads_.DisabledFunc(taker); }
void PuzzleLink::EnabledFunc(const Clip& taker) { ads_.EnabledFunc(taker); }
void PuzzleLink::RemFun() { ads_.RemFun(); }
void PuzzleLink::coomonremo() { ads_.coomonremo(); }
void PuzzleLink::subtakeInv(int n) { ads_.subtakeInv(n); }
void PuzzleLink::subtakeInv1(int n) { ads_.subtakeInv1(n); }
void PuzzleLink::ItextFun() { ads_.ItextFun(); }
void PuzzleLink::playSound(const std::string& name) { ads_.playSound(name); }
Clip* PuzzleLink::itemIcon(int n) { return ads_.inventory().icon(n); }
void PuzzleLink::BtnVisible_Fun() { ads_.rooms().BtnVisible_Fun(); }
void PuzzleLink::progressChanged() { ads_.progressChanged(); }

void PuzzleLink::IconTakeFun() { ads_.IconTakeFun(); }
void PuzzleLink::PaperHitChkFun() { ads_.PaperHitChkFun(); }
void PuzzleLink::DiamondHitChkFun() { ads_.DiamondHitChkFun(); }
void PuzzleLink::allremovedfuns() { ads_.allremovedfuns(); }
void PuzzleLink::showEscapeScreen() { ads_.gotoAndStop("finalpages"); }
void PuzzleLink::setMClip(Clip* closeUp) { ads_.rooms().setMClip(closeUp); }
void PuzzleLink::InnerLeft_btnFun() { ads_.rooms().InnerLeft_btnFun(); }
void PuzzleLink::InnerRight_btnFun() { ads_.rooms().InnerRight_btnFun(); }

void PuzzleLink::hideArrows() {
    for (const char* name : {"Left_btn", "Right_btn", "Down_btn"})
        if (Clip* arrow = ads_.child(name)) arrow->setVisible(false);
}

void PuzzleLink::showDownArrow(bool shown) {
    if (shown) return ads_.rooms().showDownArrow();
    if (Clip* down = ads_.child("Down_btn")) down->setVisible(false);
}

}  // namespace lv
