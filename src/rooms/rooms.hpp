#pragma once
// The eight views: arming hotspots, opening and closing close-ups, restoring an open close-up on
// entry, and the arrows between views.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "rooms/room_host.hpp"
#include "state/item_bar.hpp"
#include "state/my_var.hpp"
#include "state/passages.hpp"
#include "state/view_arrows.hpp"
#include "state/views.hpp"

namespace lv {

class Clip;
class SymbolLibrary;

class Rooms final : public ViewArrows {
public:
    Rooms(RoomHost& host, MyVar& record, ItemBar& bar) : host_(host), record_(record), bar_(bar) {}
    // The progress record: which close-up is open, and what the arrows wait for.
    MyVar& record() { return record_; }
    // Binds the behaviours of the inner arrows.
    void registerBehaviours(SymbolLibrary& library);

    // Entry script of a view frame.
    void viewEntry(const ViewInfo& view);
    void Bg_Fun(const ViewInfo& view);                 // arms the view's hotspots
    // A tick beside each finished hotspot of the view, once.
    void showDoneTicks(const ViewInfo& view);
    static constexpr const char* kDoneTickSymbol = "ui_done_tick";
    static constexpr double kTickInset = 16;
    void openCloseUp(Clip& hotspot, int n, const ViewInfo& view);  // the open handler bg<k>_fun of hotspot n
    void BlackTweenFun1();
    void Down_btnFun();
    void BlackTweenFun();

    void BtnVisible_Fun() override;
    void armArrows();  // the four arrows of the main object, by the game set-up
    void showDownArrow();
    void showDownArrow(bool shown) override;
    void hideArrows() override;
    void Right_btnFun() { sideArrow(Arrow::Right); }
    void Left_btnFun() { sideArrow(Arrow::Left); }
    void Up_btnFun() {}  // the up arrow is never shown
    void InnerRight_btnFun() override { innerArrow(Arrow::InnerRight); }
    void InnerLeft_btnFun() override { innerArrow(Arrow::InnerLeft); }
    void InnerUp_btnFun() { innerArrow(Arrow::InnerUp); }
    void InnerDown_btnFun() { innerArrow(Arrow::InnerDown); }

    Clip* MClip() const { return mclip_.lock().get(); }
    void setMClip(Clip* c) override;
    Clip* viewClip(const ViewInfo& view) const;
    Clip* hotspot(const ViewInfo& view, int n) const;
    const ViewInfo* currentView() const;

    void sideArrow(Arrow side);
    void innerArrow(Arrow inner);

private:
    // Where a hotspot stood among its view's children before a close-up raised it, for the down
    // arrow to put it back. Kept per clip: a view built again has new hotspots with no slot yet.
    struct HotspotSlot {
        std::weak_ptr<Clip> clip;
        int index = 0;
    };

    void rememberSlot(Clip& hotspot, int n);
    void putBack(Clip* hotspot);
    Clip* arrow(const char* name) const;
    // Along the way the arrow takes from the current view, if it takes one.
    void follow(Arrow by);
    void goTo(std::string_view label);
    // Every progress picture of the view shows the record again.
    void showProgress(const ViewInfo& view) const;
    // Tells the stage what the views one arrow away and the view's close-ups draw.
    void hintNearbyPictures(const ViewInfo& view) const;

    RoomHost& host_;
    MyVar& record_;
    ItemBar& bar_;
    const SymbolLibrary* library_ = nullptr;  // makes the ticks
    std::weak_ptr<Clip> mclip_;
    std::array<HotspotSlot, kHotspots + 1> slots_;  // by hotspot number
};

}  // namespace lv
