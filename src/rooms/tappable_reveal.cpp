#include "rooms/tappable_reveal.hpp"

#include <cmath>

#include "engine/stage.hpp"
#include "rooms/rooms.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {

bool armed(const Clip& c) { return c.hasHandlers(PointerKind::Tap) || c.hasHandlers(PointerKind::Press); }

// Nothing on the way from the clip hit to the top answers a tap there: an empty spot.
bool empty(const Clip* hit) {
    for (const Clip* c = hit; c; c = c->parent())
        if (armed(*c) || c->buttonMode()) return false;
    return true;
}

bool shown(const Clip& c) {
    for (const Clip* p = &c; p; p = p->parent())
        if (!p->visible()) return false;
    return true;
}

// A glow is drawn outside a mask: what a mask cuts (a belt seen through a slot) is left unlit.
void collectArmed(Clip& c, std::vector<Clip*>& out) {
    if (!c.visible() || c.mask()) return;
    if (armed(c)) out.push_back(&c);
    for (int i = 0; i < c.numChildren(); ++i) collectArmed(*c.childAt(i), out);
}

}  // namespace

void TappableReveal::listen(Stage& stage, const Clip& owner) {
    owner_ = &owner;
    stage.onStagePress("tappableHold", [this, &stage](const PointerEvent& e) { pressed(stage, e); }, &owner);
    stage.onStageMove("tappableHold", [this, &stage](const PointerEvent& e) {
        if (std::hypot(e.stage.x - from_.x, e.stage.y - from_.y) > kStillWithin) stage.timers().cancel(hold_);
    }, &owner);
    stage.onStageRelease("tappableHold", [this, &stage](const PointerEvent&) { stage.timers().cancel(hold_); }, &owner);
}

void TappableReveal::pressed(Stage& stage, const PointerEvent& e) {
    stage.timers().cancel(hold_);
    if (!rooms_.currentView() || !empty(e.target)) return;
    from_ = e.stage;
    hold_ = stage.timers().after(kHoldMs, [this] { reveal(); }, owner_);
}

std::vector<Clip*> TappableReveal::tappable() const {
    std::vector<Clip*> out;
    const ViewInfo* view = rooms_.currentView();
    if (!view) return out;
    if (Clip* open = rooms_.record().downPressed ? rooms_.MClip() : nullptr) {
        for (int i = 0; i < open->numChildren(); ++i) collectArmed(*open->childAt(i), out);
        return out;
    }
    for (int n = view->firstHotspot; n <= view->lastHotspot; ++n) {
        Clip* hs = rooms_.hotspot(*view, n);
        if (hs && armed(*hs) && shown(*hs)) out.push_back(hs);
    }
    return out;
}

void TappableReveal::reveal() {
    for (Clip* c : tappable()) {
        Stage* stage = c->stage();
        if (!stage) continue;
        const std::optional<Glow> before = c->glow();
        c->setGlow(kGlow);
        // Unless something else has taken the glow over since (an opened close-up drops it).
        stage->timers().after(kLitMs, [c, before] {
            if (c->glow() && c->glow()->color == kGlow.color) c->setGlow(before);
        }, c);
    }
}

}  // namespace lv
