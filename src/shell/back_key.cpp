// The back key (Escape, a phone's back button, a browser's back gesture) closes the topmost thing:
// a panel, then a box inside the open close-up, then the close-up; in a view with nothing open it
// opens the in-game menu.
#include <string_view>

#include "shell/ads.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {

bool atTop(const Clip& panel) { return panel.y() == 0; }
bool inPlace(const Clip& panel) { return panel.x() == 0 && panel.y() == 0; }
bool shownFlag(const Clip& panel) { return panel.visible(); }

// The panels that stop play, each with how it shows and how it closes as its own close button does.
// The network note is not one: it stops nothing, so the back key reaches what lies below it.
struct Panel {
    const char* name;
    bool (*shown)(const Clip&);
    void (*close)(Ads&);
};
const Panel kPanels[] = {
    {"menubg1", atTop, [](Ads& a) { a.closeTitleMenu(); }},
    {"newGameAsk", atTop, [](Ads& a) { a.keepSavedGame(); }},
    {"panel", inPlace, [](Ads& a) { a.inventory().btncloserfuns(); }},
    {"hintPanel", shownFlag, [](Ads& a) { a.hintClose(); }},
    {"menubg", atTop, [](Ads& a) { a.menuTween(); }},
    {"watch_vid", shownFlag, [](Ads& a) {
         a.record().no_Clicked = true;
         a.playVideo();
     }},
    {"insbg", atTop, [](Ads& a) { a.showInstructionsOverlay(false); }},
    {"pauseCard", shownFlag, [](Ads& a) { a.resumeGame(); }},
};

bool shownWithin(const Clip& c, const Clip& top) {
    for (const Clip* p = &c; p; p = p->parent()) {
        if (!p->visible()) return false;
        if (p == &top) return true;
    }
    return false;
}

bool isBackButton(const Clip& c) {
    return std::string_view(c.name()).starts_with("Down_btn") &&
           (c.hasHandlers(PointerKind::Tap) || c.hasHandlers(PointerKind::Press));
}

// The last armed back button in drawing order inside `top`: the one of the innermost box.
Clip* topBackButton(Clip& clip, const Clip& top) {
    Clip* found = isBackButton(clip) && shownWithin(clip, top) ? &clip : nullptr;
    for (int i = 0; i < clip.numChildren(); ++i)
        if (Clip* inner = topBackButton(*clip.childAt(i), top)) found = inner;
    return found;
}

// Does what a tap on the control does, tap handlers and press handlers alike.
void press(Clip& control) {
    PointerEvent e;
    e.target = &control;
    control.dispatch(PointerKind::Press, e);
    control.dispatch(PointerKind::Tap, e);
}

}  // namespace

bool Ads::backKey() {
    saveFun();
    Stage& stage = services_.stage;
    // What the game would not take by a tap, it does not take by the key either: an animation that
    // holds input, or an ad or the rating prompt over the game, which answer the key themselves.
    const Clip* over = stage.hitTarget({Stage::kWidth / 2, Stage::kPlayHeight / 2});
    if (stage.inputLocked() || (over && stage.inOverlay(*over))) return false;
    // A close-up open and the menu to open exclude each other: one of the two answers.
    if (closeTopPanel() || openGameMenu()) {
        playSound("Button");
        return true;
    }
    return closeInnerPart();
}

bool Ads::closeTopPanel() {
    const Panel* top = nullptr;
    int topIndex = -1;
    for (const Panel& p : kPanels) {
        Clip* c = child(p.name);
        if (!c || !p.shown(*c) || childIndex(c) < topIndex) continue;
        top = &p;
        topIndex = childIndex(c);
    }
    if (!top) return false;
    top->close(*this);
    return true;
}

// Inside an open close-up the innermost back button shown goes first: a box's own, else the main
// down arrow, which closes the close-up.
bool Ads::closeInnerPart() {
    Clip* closeUp = rooms_.MClip();
    if (!record().downPressed || !closeUp || !closeUp->onStage()) return false;
    if (Clip* back = topBackButton(*closeUp, *closeUp)) {
        press(*back);
        playSound("Button");
        return true;
    }
    Clip* down = child("Down_btn");
    if (!down || !down->visible() || !down->hasHandlers(PointerKind::Press)) return false;
    press(*down);  // the arrow sounds for itself
    return true;
}

bool Ads::openGameMenu() {
    if (record().downPressed || !rooms_.currentView()) return false;
    Clip* menuButton = child("menubtn");
    if (!menuButton || !menuButton->visible() || !menuButton->hasHandlers(PointerKind::Press)) return false;
    menubtnFun();
    return true;
}

}  // namespace lv
