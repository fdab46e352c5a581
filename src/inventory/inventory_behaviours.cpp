// The clips of the inventory that carry code: the bar with its scroll arrows, the item icons and
// the six clue pages of the examine panel.
#include "engine/symbol_library.hpp"
#include "inventory/examine_pages.hpp"
#include "inventory/inventory.hpp"
#include "inventory/item_icon.hpp"

namespace lv {

namespace {

class InventoryBar : public Clip {
public:
    explicit InventoryBar(Inventory& inventory) : inventory_(inventory) {}
    void onFrame(int) override {
        stop();
        inventory_.armScrolling(*this);
        inventory_.showPage();
        // The name tag only tells: taps and the wheel go through it to what lies below.
        if (Clip* tag = child("nameTag")) {
            tag->setMouseEnabled(false);
            tag->setMouseChildren(false);
        }
    }

private:
    Inventory& inventory_;
};

void markRead(Inventory& inventory, int item) {
    Clip* i = inventory.icon(item);
    if (Clip* mark = i ? i->child("bb") : nullptr) mark->gotoAndStop(2);
}

// A page that is its clue: shown, the clue is seen.
class CluePage : public Clip {
public:
    CluePage(Inventory& inventory, InventoryHost& host, const ExaminePage& page)
        : inventory_(inventory), host_(host), page_(page) {}
    void onFrame(int) override {
        stop();
        host_.record().*page_.clue = true;
        host_.progressChanged();
        markRead(inventory_, page_.item);
        inventory_.showReadMarks();
    }

private:
    Inventory& inventory_;
    InventoryHost& host_;
    const ExaminePage& page_;
};

// The note of item 13, which holds the strip `paper5` (item 41) until it is taken.
class NotePage : public Clip {
public:
    NotePage(Inventory& inventory, MyVar& record, int item) : inventory_(inventory), record_(record), item_(item) {}
    void onFrame(int) override {
        stop();
        Clip* strip = child("paper5");
        if (!strip) return;
        if (MyVar::isTrue(record_.PaperTakeArr, kStripTaken)) {
            strip->setVisible(false);
            return;
        }
        markRead(inventory_, item_);
        strip->setTabEnabled(false);
        strip->setButtonMode(true);
        strip->on(PointerKind::Tap, "takeStrip", [this, strip](const PointerEvent&) { take(*strip); });
    }

private:
    static constexpr int kStripTaken = 5;
    static constexpr int kStripItem = 41;

    void take(Clip& strip) {
        MyVar::setFlag(record_.PaperTakeArr, kStripTaken, true);
        strip.setButtonMode(false);
        inventory_.Paper1TakeFun();
        strip.setVisible(false);
        strip.off(PointerKind::Tap, "takeStrip");
        inventory_.subtakeInv(kStripItem);
        inventory_.panel_close();
    }

    Inventory& inventory_;
    MyVar& record_;
    int item_;
};

}  // namespace

void Inventory::registerBehaviours(SymbolLibrary& library) {
    library.registerFactory("Symbol407copy3_203", [this] { return std::make_shared<InventoryBar>(*this); });
    for (int n = 1; n <= kItems; ++n)
        library.registerFactory("md" + std::to_string(n), [] { return std::make_shared<ItemIcon>(); });
    for (const ExaminePage& page : kExaminePages) {
        if (page.clue)
            library.registerFactory(page.clip, [this, &page] { return std::make_shared<CluePage>(*this, host_, page); });
        else
            library.registerFactory(page.clip, [this, &page] { return std::make_shared<NotePage>(*this, host_.record(), page.item); });
    }
}

}  // namespace lv
