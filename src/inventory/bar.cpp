// The bar itself: where the icons stand, deselecting, the count label, arming and scrolling.
#include <algorithm>

#include "engine/stage.hpp"
#include "inventory/inventory.hpp"
#include "inventory/item_icon.hpp"
#include "state/ads_fields.hpp"
#include "state/my_var.hpp"

namespace lv {

// Keeps the bar's picture in step with held_.array, where the index is the slot and the value the
// item number. The lookups go by child name and give null when a layer or child is absent, so
// callers test before use. Changes to the order show on screen only once funloop has laid the
// icons out again. Selection is cleared through RemFun, which scrolling and giving an item both
// call first. Scrolling holds input from the start of the move until its sequence completes.
Clip* Inventory::layer(const char* name) const { return host_.mainClip().child(name); }
Clip* Inventory::panel() const { return layer("panel"); }

Clip* Inventory::content() const {
    Clip* bar = layer("pannals");
    return bar ? bar->child("content") : nullptr;
}

Clip* Inventory::icon(int n) const {
    Clip* strip = content();
    return strip ? strip->child("md" + std::to_string(n)) : nullptr;
}

Clip* Inventory::marker(int slot) const {
    Clip* strip = content();
    return strip ? strip->child("nn" + std::to_string(slot)) : nullptr;
}

// Gives the index in the held order, or -1 when the item is not held; slots count from 0.
int Inventory::slotOf(int n) const {
    const std::vector<int>& order = held_.array;
    auto it = std::find(order.begin(), order.end(), n);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

void Inventory::setMarkerFrame(int slot, int frame) {
    if (Clip* m = marker(slot)) m->gotoAndStop(frame);
}

// Closes the gap in the order only: later items move down one index, but their icons stay put
// until the next funloop.
void Inventory::removeFromOrder(int n) {
    std::vector<int>& order = held_.array;
    order.erase(std::remove(order.begin(), order.end(), n), order.end());
}

// With the order {7, 3}, md7 goes to marker nn0 and md3 to nn1. A missing icon or marker skips
// just that slot.
void Inventory::funloop() {
    const std::vector<int>& order = held_.array;
    for (std::size_t k = 0; k < order.size(); ++k) {
        Clip* i = icon(order[k]);
        Clip* m = marker(static_cast<int>(k));
        if (i && m) i->setPosition(m->x(), m->y());
    }
    showPage();
    showReadMarks();
}

void Inventory::loopFun() {
    if (!held_.array.empty()) funloop();
    else showPage();
}

// Resets every icon up to `total`, held or not, but only the markers of slots filled at the time
// of the call.
void Inventory::RemFun() {
    hideName();
    for (int n = 1; n <= host_.fields().total; ++n)
        if (Clip* i = icon(n)) {
            i->gotoAndStop(1);
            i->setGlow(std::nullopt);
        }
    for (std::size_t k = 0; k < held_.array.size(); ++k) setMarkerFrame(static_cast<int>(k), 1);
}

void Inventory::ItextFun() {
    Clip* counted = icon(kCountedItem);
    Clip* label = counted ? counted->child("stext") : nullptr;
    if (!label) return;
    label->setVisible(true);
    label->setText(std::to_string(host_.record().IconCount));
}

void Inventory::inventrys() {
    for (int n = 1; n <= host_.fields().total; ++n) {
        Clip* i = icon(n);
        if (!i) continue;
        i->setTabEnabled(false);
        i->setButtonMode(true);
        // Until this runs the id is 0, which itemOf also returns for clips that are not item
        // icons.
        if (auto* armed = dynamic_cast<ItemIcon*>(i)) armed->id = n;
        // disarmIcons removes the handler by this same name, so the two must match.
        i->on(PointerKind::Press, "pannalscontentclicks", [this, i](const PointerEvent&) { pannalscontentclicks(*i); });
    }
    Clip* p = panel();
    if (Clip* btn = p ? p->child("btn") : nullptr) {
        btn->setTabEnabled(false);
        btn->setButtonMode(true);
        btn->on(PointerKind::Press, "btncloserfuns", [this](const PointerEvent&) { btncloserfuns(); });
    }
}

void Inventory::disarmIcons() {
    for (int n = 1; n <= host_.fields().total; ++n)
        if (Clip* i = icon(n)) {
            i->setButtonMode(false);
            i->off(PointerKind::Press, "pannalscontentclicks");
        }
}

void Inventory::armScrolling(Clip& bar) {
    if (Clip* up = bar.child("Up_Arr")) {
        up->setButtonMode(true);
        up->on(PointerKind::Press, "scrollUp", [this, &bar](const PointerEvent&) { scroll(bar, -kPage); });
    }
    if (Clip* down = bar.child("Down_Arr")) {
        down->setButtonMode(true);
        down->on(PointerKind::Tap, "scrollDown", [this, &bar](const PointerEvent&) { scroll(bar, kPage); });
    }
    // Toward the player shows what lies further down, as the lower arrow does.
    bar.on(PointerKind::Wheel, "scrollWheel",
           [this, &bar](const PointerEvent& e) { scroll(bar, e.wheel > 0 ? -kPage : kPage); });
}

void Inventory::scroll(Clip& bar, double by) {
    Clip* strip = bar.child("content");
    if (!strip) return;
    // From 0 the strip steps through -347, -694 and -1041 to -1388; there -1388 > -1300 fails and
    // it stops. The way back ends at 0.
    bool allowed = by < 0 ? strip->y() > kScrollUpAbove : strip->y() < kScrollDownBelow;
    if (!allowed) return;
    host_.DisabledFunc(*strip);
    RemFun();
    TweenSpec to;
    to.y = strip->y() + by;
    // Shows the page being scrolled to, not the current one: heading for -347 gives page 2. It
    // must come before `to` is moved from below.
    showPage(*to.y);
    // A sequence, so the strip lets go of input even if another tween takes its move over.
    TweenSequence move(*strip);
    move.then(*strip, 0.5, std::move(to)).onComplete([this, &bar, strip] {
        host_.EnabledFunc(*strip);
        armScrolling(bar);
    });
    host_.stage().tweens().run(move, host_.stage().nowMs());
}

bool Inventory::give(int n, std::string* error) {
    auto refuse = [&](const std::string& why) {
        *error = "cannot give item " + std::to_string(n) + ": " + why;
        return false;
    };
    // Every refusal comes before the first change, so a failed call leaves the bar and record
    // untouched; `error` must not be null.
    if (n < 1 || n > kItems) return refuse("items are numbered 1 to " + std::to_string(kItems));
    if (!content()) return refuse("the inventory bar is only in the rooms");
    bool held = slotOf(n) >= 0;
    if (held && n != kCountedItem) return refuse("it is already held");
    // Another counted item raises the count but takes no second slot.
    if (n == kCountedItem) ++host_.record().IconCount;
    if (!held) held_.array.insert(held_.array.begin(), n);
    RemFun();
    funloop();
    ItextFun();
    host_.progressChanged();
    return true;
}

}  // namespace lv
