#pragma once
// The inventory bar `pannals`: the items held in pickup order, the pickup animations, selecting,
// combining and using items up, and the examine panel with its clue pages.
#include <memory>
#include <string>

#include "engine/timers.hpp"
#include "inventory/inventory_host.hpp"
#include "state/held_items.hpp"
#include "state/item_bar.hpp"
#include "state/my_var.hpp"

namespace lv {

class Clip;
class SymbolLibrary;
class TweenSequence;

class Inventory final : public ItemBar {
public:
    static constexpr int kItems = 41;
    static constexpr int kCountedItem = 40;
    // The strip's pages and how far it scrolls: the last reachable page starts at −1388.
    static constexpr double kPage = 347;
    static constexpr double kScrollUpAbove = -1300;
    static constexpr double kScrollDownBelow = 0;

    explicit Inventory(InventoryHost& host) : host_(host) {}
    // Binds the bar, the item icons and the clue pages to this inventory.
    void registerBehaviours(SymbolLibrary& library);

    // The bar and pickup
    void subtakeInv(int n) override;
    void subtakeInv1(int n) override;
    // funloop lays every held icon on its slot marker; loopFun does the same, skipped while nothing
    // is held. Both are the game's own names for its callers, kept as they are.
    void funloop();
    void loopFun();
    // The mark of every clue page already read, on its icon.
    void showReadMarks();
    void RemFun() override;
    void ItextFun() override;
    void inventrys();
    void scroll(Clip& bar, double by);
    // The arrows and the mouse wheel over the bar, a notch as a press of the arrow that way.
    void armScrolling(Clip& bar);
    // The page indicator beside the arrows, for the strip standing at stripY (or where it stands).
    void showPage(double stripY);
    void showPage();

    // Selecting, combining, using up, examining
    void pannalscontentclicks(Clip& icon);
    bool inv_join1();
    void inv_join2(int tapped, int selected, int result);
    void pan_move(Clip& icon);
    void PanelSpliceFun(int n);
    // "Common remove": the selected item was used on its target. It leaves the bar, the rest close
    // up, selection and glows end, and progress is saved.
    void coomonremo() override;
    void Paper1TakeFun() { takeAway(13); }
    void IconTakeFun() override { takeAway(kCountedItem); }
    bool DiamondHitChkFun() override;
    bool PaperHitChkFun() override;
    void btncloserfuns();
    void panel_close();
    void reset_close();
    // The escape takes the icons out of play (the rest of allremovedfuns is the main object's).
    void disarmIcons();

    // The developer command: item n lands in the bar as a finished pickup leaves it.
    bool give(int n, std::string* error);

    // What the bar holds and remembers; the save reads and writes it here.
    HeldItems& held() { return held_; }
    const HeldItems& held() const { return held_; }

    Clip* icon(int n) const override;
    Clip* marker(int slot) const;
    Clip* content() const;
    Clip* panel() const;

private:
    int matchSelected(const ItemTable& candidates, int& matchedItem, FlagArr& matched);
    void takeLayers(Clip& called, Clip& drops);
    void openingDone(Clip& called, Clip& drops);
    void landed();
    void NewScale(TweenSequence& flight, Clip& first);
    void takeAway(int n);
    void removeFromOrder(int n);
    int slotOf(int n) const;
    void setMarkerFrame(int slot, int frame);
    Clip* layer(const char* name) const;
    Clip* barPart(const char* name) const;
    // The selected item's name beside its slot, for a moment.
    void showName(int item);
    void hideName();

    InventoryHost& host_;
    HeldItems held_;
    std::weak_ptr<Clip> anothermov_;  // the icon tapped last
    TimerId nameTimer_ = 0;           // hides the name shown last
};

}  // namespace lv
