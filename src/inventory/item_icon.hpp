#pragma once
// An item icon `md<n>` of the bar's strip; `id` is its item number once the icons are armed.
#include "engine/clip.hpp"

namespace lv {

class ItemIcon : public Clip {
public:
    int id = 0;
    void onFrame(int) override { stop(); }
};

// The item number of an armed icon, 0 for anything else.
inline int itemOf(const Clip* c) {
    auto* icon = dynamic_cast<const ItemIcon*>(c);
    return icon ? icon->id : 0;
}

}  // namespace lv
