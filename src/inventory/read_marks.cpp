// A clue page once read wears a mark on its icon in the bar, for as long as it is held.
#include "inventory/examine_pages.hpp"
#include "inventory/inventory.hpp"

namespace lv {

void Inventory::showReadMarks() {
    for (const ExaminePage& page : kExaminePages) {
        Clip* i = page.clue ? icon(page.item) : nullptr;
        if (Clip* mark = i ? i->child("readMark") : nullptr) mark->setVisible(host_.record().*page.clue);
    }
}

}  // namespace lv
