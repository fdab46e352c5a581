/*
 * Opens a view's hotspots as close-ups, closes them again, and restores an open one when its view
 * is entered. Bg_Fun arms hotspots on frame 1; a tap runs openCloseUp, which notes the close-up in
 * the record and sends its clip to frame 2, and Down_btnFun clears that note and arms the view
 * again. The record's downPressed and TopCount say what is open, so viewEntry can open it anew,
 * while mclip_ and slots_ refer to the clips only weakly.
 */
#include "rooms/rooms.hpp"

#include "engine/clip.hpp"
#include "state/my_var.hpp"
#include "state/progress_picture.hpp"

namespace lv {

namespace {

std::string hotspotName(int n) { return "mv" + std::to_string(n); }
std::string openHandlerKey(const ViewInfo& v) { return "bg" + std::to_string(v.index) + "_fun"; }

void showProgressBelow(Clip& c) {
    if (auto* picture = dynamic_cast<ProgressPicture*>(&c)) picture->showProgress();
    for (int i = 0; i < c.numChildren(); ++i) showProgressBelow(*c.childAt(i));
}

}  // namespace

Clip* Rooms::viewClip(const ViewInfo& view) const {
    return host_.mainClip().child("Clip" + std::to_string(view.index));
}

Clip* Rooms::hotspot(const ViewInfo& view, int n) const {
    Clip* v = viewClip(view);
    return v ? v->child(hotspotName(n)) : nullptr;
}

const ViewInfo* Rooms::currentView() const { return viewAtFrame(host_.mainClip().currentFrame()); }

void Rooms::showProgress(const ViewInfo& view) const {
    if (Clip* v = viewClip(view)) showProgressBelow(*v);
}

// Held weakly, so once the clip is destroyed MClip() gives null instead of a dangling pointer.
void Rooms::setMClip(Clip* c) { mclip_ = c ? c->weak_from_this() : std::weak_ptr<Clip>{}; }

void Rooms::Bg_Fun(const ViewInfo& view) {
    Clip* v = viewClip(view);
    if (!v) return;
    for (int n = view.firstHotspot; n <= view.lastHotspot; ++n) {
        Clip* hs = v->child(hotspotName(n));
        // An open close-up stands on frame 2, so it is passed over here and is armed again only
        // after Down_btnFun returns it to frame 1.
        if (!hs || hs->currentFrame() != 1 || MyVar::isTrue(record_.FrmArr, n) || !opensAsCloseUp(view, n)) continue;
        rememberSlot(*hs, n);
        hs->setTabEnabled(false);
        hs->setButtonMode(true);
        // The handler captures view by reference, so view must outlive it.
        hs->on(PointerKind::Tap, openHandlerKey(view), [this, n, &view](const PointerEvent& e) {
            if (e.currentTarget) openCloseUp(*e.currentTarget, n, view);
        });
    }
    showDoneTicks(view);
}

void Rooms::rememberSlot(Clip& hs, int n) {
    if (Clip* v = hs.parent()) slots_[static_cast<std::size_t>(n)] = {hs.weak_from_this(), v->childIndex(&hs)};
}

// Slots are matched by clip, not by number: one left from a destroyed view locks to null and
// cannot match.
void Rooms::putBack(Clip* hs) {
    if (!hs || !hs->parent()) return;
    // A hotspot raised without being armed (the junction opening itself) has no slot to go back to.
    for (const HotspotSlot& s : slots_)
        if (s.clip.lock().get() == hs) hs->parent()->setChildIndex(hs, s.index);
}

void Rooms::openCloseUp(Clip& hs, int n, const ViewInfo& view) {
    bar_.RemFun();
    setMClip(&hs);
    hs.off(PointerKind::Tap, openHandlerKey(view));
    hs.setButtonMode(false);
    hs.setGlow(std::nullopt);  // a glow that pointed the hotspot out is not the close-up's
    if (Clip* v = hs.parent()) v->raiseToTop(&hs);
    if (hs.currentFrame() == 1) {
        record_.cframe = host_.mainClip().currentFrame();
        record_.downPressed = true;
        record_.TopCount = n;
        host_.progressChanged();
        BlackTweenFun1();
    }
}

void Rooms::BlackTweenFun1() {
    if (Clip* m = MClip()) m->gotoAndStop(2);
    BtnVisible_Fun();
}

void Rooms::Down_btnFun() {
    host_.playSound("Button");
    bar_.RemFun();
    record_.TopCount = 0;
    record_.downPressed = false;
    record_.NextbtnPressed = false;
    host_.progressChanged();
    BtnVisible_Fun();
    const ViewInfo* view = currentView();
    Clip* m = MClip();
    if (m) m->gotoAndStop(1);
    if (view && view->index == 1) {
        Clip* junction = hotspot(*view, 5);
        // m is already back on frame 1, so a junction still on frame 2 is open without being m.
        if (junction && junction->currentFrame() == 2)
            junction->gotoAndStop(1);
        else
            putBack(m);
    } else {
        putBack(m);
    }
    if (view) {
        showProgress(*view);
        // Arming comes after putBack: Bg_Fun records the slots afresh and would otherwise store
        // the raised position.
        Bg_Fun(*view);
    }
    BlackTweenFun();
}

void Rooms::BlackTweenFun() { host_.mainClip().gotoAndStop(record_.cframe); }

void Rooms::viewEntry(const ViewInfo& view) {
    if (view.index == 1) host_.mainViewSetup();
    BtnVisible_Fun();
    if (record_.downPressed && record_.TopCount >= 1) {
        Clip* hs = hotspot(view, record_.TopCount);
        if (hs) {
            setMClip(hs);
            hs->gotoAndStop(2);
            // Taken before the raise, or the slot would hold the top position. With TopCount 7,
            // mv7 goes to frame 2 and slots_[7] keeps its old index.
            rememberSlot(*hs, record_.TopCount);
            if (Clip* v = hs->parent()) v->raiseToTop(hs);
        } else {
            // A stored close-up that is not in this view: show the view with nothing open.
            record_.downPressed = false;
            record_.TopCount = 0;
            BtnVisible_Fun();
        }
    }
    if (!record_.downPressed) record_.TopCount = 0;
    showProgress(view);
    host_.recordLastFrame(view.frame);
    host_.coomonfunscalls();
    // In view 1 a set NextbtnPressed leaves the hotspots unarmed; Down_btnFun clears it before
    // arming them.
    if (view.index != 1 || !record_.NextbtnPressed) Bg_Fun(view);
}

}  // namespace lv
