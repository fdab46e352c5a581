#include "shell/puzzle_link.hpp"

#include "shell/ads.hpp"

namespace lv {

Clip& PuzzleLink::mainClip() { return ads_; }
void PuzzleLink::playSound(const std::string& name) { ads_.playSound(name); }
void PuzzleLink::BtnVisible_Fun() { ads_.rooms().BtnVisible_Fun(); }
void PuzzleLink::progressChanged() { ads_.progressChanged(); }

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
