// Closing the examine panel, at once by its button or half a second after the strip is taken.
#include "engine/stage.hpp"
#include "inventory/examine_pages.hpp"
#include "inventory/inventory.hpp"

namespace lv {

namespace {

constexpr Point kPanelClosed{1000, 0};
constexpr double kCloseDelayMs = 500;

void closePanel(Clip& panel) {
    panel.setPosition(kPanelClosed.x, kPanelClosed.y);
    panel.gotoAndStop(1);
}

}  // namespace

void Inventory::btncloserfuns() {
    Clip* p = panel();
    if (!p) return;
    // The note of item 13 keeps its mark while its strip is still in it.
    const ExaminePage* page = pageOnFrame(p->currentFrame());
    if (page && page->clue) {
        Clip* i = icon(page->item);
        if (Clip* mark = i ? i->child("bb") : nullptr) mark->gotoAndStop(1);
    }
    RemFun();
    closePanel(*p);
}

void Inventory::panel_close() {
    RemFun();
    Clip* p = panel();
    if (!p) return;
    host_.DisabledFunc(*p);
    host_.stage().timers().after(kCloseDelayMs, [this] { reset_close(); }, p);
}

void Inventory::reset_close() {
    Clip* p = panel();
    if (!p) return;
    closePanel(*p);
    host_.EnabledFunc(*p);
}

}  // namespace lv
