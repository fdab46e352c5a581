// A tap on an item icon: combine it with the selected item, or select or deselect it, and open
// the page of a paper item.
#include "engine/stage.hpp"
#include "inventory/combinations.hpp"
#include "inventory/examine_pages.hpp"
#include "inventory/inventory.hpp"
#include "inventory/item_icon.hpp"
#include "state/ads_fields.hpp"

namespace lv {

void Inventory::pannalscontentclicks(Clip& tapped) {
    host_.playSound("Button");
    const std::string& name = tapped.name();
    held_.ans = std::stoi(name.substr(2));
    anothermov_ = tapped.weak_from_this();
    tapped.setAlpha(1);
    if (inv_join1()) return;

    int slot = slotOf(itemOf(&tapped));
    if (tapped.currentFrame() == 2) {
        tapped.gotoAndStop(1);
        setMarkerFrame(slot, 1);
        for (int n = 1; n <= host_.fields().total; ++n)
            if (Clip* i = icon(n)) i->gotoAndStop(1);
        hideName();
    } else {
        RemFun();
        tapped.gotoAndStop(2);
        setMarkerFrame(slot, 2);
        showName(itemOf(&tapped));
    }

    // A paper whose clue is still needed opens its page instead of staying selected.
    const ExaminePage* page = pageOfItem(itemOf(&tapped));
    Clip* p = panel();
    if (!page || !p || (page->solved && host_.record().*page->solved)) return;
    if (p->currentFrame() != 1 && p->currentFrame() != page->frame) return;
    tapped.gotoAndStop(1);
    p->setPosition(0, 0);
    p->gotoAndStop(page->frame);
}

bool Inventory::inv_join1() {
    int tapped = itemOf(anothermov_.lock().get());
    for (const Combination& c : kCombinations) {
        Clip* selected = icon(c.selected);
        if (c.tapped != tapped || !selected || selected->currentFrame() != 2) continue;
        inv_join2(c.tapped, c.selected, c.result);
        return true;
    }
    return false;
}

void Inventory::inv_join2(int tapped, int selected, int result) {
    PanelSpliceFun(selected);
    if (Clip* s = icon(selected)) s->gotoAndStop(1);
    std::vector<int>& order = held_.array;
    int slot = slotOf(tapped);
    if (slot >= 0) order[static_cast<std::size_t>(slot)] = result;
    if (Clip* t = icon(tapped)) t->setX(-500);
    loopFun();
    host_.progressChanged();
    if (Clip* r = icon(result)) pan_move(*r);
    showName(result);
}

void Inventory::PanelSpliceFun(int n) {
    RemFun();  // while the item still counts, so the slot it gives up is not left lit
    if (Clip* i = icon(n)) i->setX(-500);
    removeFromOrder(n);
}

// The new item grows into its slot, then holds still a moment at full size before the bar answers
// again; the icon holds input for the whole of it.
void Inventory::pan_move(Clip& grown) {
    grown.setAlpha(0.2);
    grown.setScale(0.3);
    host_.DisabledFunc(grown);
    TweenSpec grow;
    grow.alpha = 1;
    grow.scaleX = grow.scaleY = 1;
    TweenSpec still;
    still.scaleX = still.scaleY = 1;
    TweenSequence steps(grown);
    steps.then(grown, 0.4, std::move(grow)).then(grown, 0.1, std::move(still)).onComplete([this, &grown] {
        host_.EnabledFunc(grown);
    });
    host_.stage().tweens().run(steps, host_.stage().nowMs());
}

}  // namespace lv
