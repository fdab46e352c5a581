// A finished hotspot wears a small tick in its view, so a player can tell what is behind them.
#include <algorithm>

#include "engine/clip.hpp"
#include "engine/symbol_library.hpp"
#include "rooms/rooms.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {

std::string tickName(int n) { return "done" + std::to_string(n); }

}  // namespace

void Rooms::showDoneTicks(const ViewInfo& view) {
    Clip* v = viewClip(view);
    if (!v || !library_) return;
    for (int n = view.firstHotspot; n <= view.lastHotspot; ++n) {
        Clip* hs = hotspot(view, n);
        if (!hs || !hs->visible() || !MyVar::isTrue(record_.FrmArr, n) || v->child(tickName(n))) continue;
        std::shared_ptr<Clip> tick = library_->create(kDoneTickSymbol);
        if (!tick) return;
        tick->setName(tickName(n));
        tick->setMouseEnabled(false);
        tick->setMouseChildren(false);
        // At the top right of what the view shows of it, kept inside the play area.
        const Rect r = hs->bounds(v);
        tick->setPosition(std::clamp(r.right() - kTickInset, kTickInset, 800 - kTickInset),
                          std::clamp(r.y + kTickInset, kTickInset, 480 - kTickInset));
        Clip* placed = v->addChild(std::move(tick));
        // Just above its hotspot, so an open close-up raised over the view still covers it.
        v->setChildIndex(placed, v->childIndex(hs) + 1);
    }
}

}  // namespace lv
