// The arrows of the main object and the inner arrows placed in views: which show where, and where
// each one leads.
#include <string_view>

#include "engine/clip.hpp"
#include "rooms/rooms.hpp"
#include "state/my_var.hpp"
#include "state/passages.hpp"

namespace lv {

namespace {

// The side arrow shown in each view while no close-up is open ("main" has none).
struct ViewArrow {
    std::string_view view;
    const char* arrow;
};
// Each pair needs a row in kSideMoves with the same side and view; without one the arrow would
// show and make its sound but lead nowhere. "f3" shows Right_btn, for example, and its row there
// leads to "f4".
constexpr ViewArrow kSideArrows[] = {{"f1", "Left_btn"},  {"f2", "Right_btn"}, {"f3", "Right_btn"},
                                     {"f4", "Left_btn"},  {"f5", "Left_btn"},  {"f6", "Right_btn"},
                                     {"f7", "Left_btn"}};

// What an arrow does besides moving on, by the way it takes; a way not listed only moves.
enum class OnTheWay { ClearClose, LeaveMain, BackIntoJunction };
struct WayStep {
    Arrow by;
    std::string_view from;
    OnTheWay step;
};
constexpr WayStep kWaySteps[] = {
    {Arrow::Right, "f2", OnTheWay::BackIntoJunction},     {Arrow::Left, "f1", OnTheWay::BackIntoJunction},
    {Arrow::InnerRight, "f3", OnTheWay::BackIntoJunction}, {Arrow::InnerRight, "main", OnTheWay::LeaveMain},
    {Arrow::InnerLeft, "main", OnTheWay::LeaveMain},       {Arrow::InnerUp, "main", OnTheWay::LeaveMain},
    {Arrow::InnerRight, "f4", OnTheWay::ClearClose},       {Arrow::InnerLeft, "f4", OnTheWay::ClearClose},
    {Arrow::InnerDown, "f6", OnTheWay::ClearClose},
};

const WayStep* stepOf(const Passage& way) {
    for (const WayStep& s : kWaySteps)
        if (s.by == way.by && s.from == way.from) return &s;
    return nullptr;
}

// Coming back to the main view reopens the junction's close-up once the way out to where the
// player comes from is open.
bool wayOutOpen(std::string_view to, const MyVar& record) {
    for (const Passage& p : viewPassages())
        if (p.from == "main" && p.to == to) return wayOpen(p.by, p.from, record);
    return false;
}

const char* const kArrows[] = {"Right_btn", "Left_btn", "Up_btn", "Down_btn"};

}  // namespace

Clip* Rooms::arrow(const char* name) const { return host_.mainClip().child(name); }

void Rooms::showDownArrow(bool shown) {
    if (shown) return showDownArrow();
    if (Clip* down = arrow("Down_btn")) down->setVisible(false);
}

void Rooms::hideArrows() {
    for (const char* name : {"Left_btn", "Right_btn", "Down_btn"})
        if (Clip* a = arrow(name)) a->setVisible(false);
}

// Runs again whenever an arrow is shown, each time under the same handler name, such as
// "Right_btnFun". Arrows the main clip lacks at that moment are skipped.
void Rooms::armArrows() {
    struct Binding {
        const char* arrow;
        void (Rooms::*handler)();
    };
    for (Binding b : {Binding{"Right_btn", &Rooms::Right_btnFun}, Binding{"Left_btn", &Rooms::Left_btnFun},
                      Binding{"Up_btn", &Rooms::Up_btnFun}, Binding{"Down_btn", &Rooms::Down_btnFun}}) {
        Clip* a = arrow(b.arrow);
        if (!a) continue;
        a->setButtonMode(true);
        // The handler is copied into the lambda because `b` ends with its turn of the loop.
        a->on(PointerKind::Press, std::string(b.arrow) + "Fun", [this, h = b.handler](const PointerEvent&) { (this->*h)(); });
    }
}

void Rooms::showDownArrow() {
    if (Clip* down = arrow("Down_btn")) down->setVisible(true);
    armArrows();
    // A box or lock opened its own close-up: what it shows next is a tap away now.
    if (const ViewInfo* view = currentView()) hintNearbyPictures(*view);
}

void Rooms::BtnVisible_Fun() {
    for (const char* name : kArrows)
        if (Clip* a = arrow(name)) a->setVisible(false);
    const ViewInfo* view = currentView();
    if (!view) return;
    const char* shown = nullptr;
    if (record_.downPressed) {
        shown = "Down_btn";
    } else {
        for (const ViewArrow& va : kSideArrows)
            if (va.view == view->label) shown = va.arrow;
    }
    if (shown) {
        if (Clip* a = arrow(shown)) a->setVisible(true);
        armArrows();
    }
    // Once the arrows show: the ways they take are the ones a tap away.
    hintNearbyPictures(*view);
}

void Rooms::goTo(std::string_view label) { host_.mainClip().gotoAndStop(label); }

void Rooms::sideArrow(Arrow side) {
    host_.playSound("Button");
    bar_.RemFun();
    record_.TopCount = 0;
    follow(side);
}

void Rooms::innerArrow(Arrow inner) {
    host_.playSound("Button");
    bar_.RemFun();
    follow(inner);
}

void Rooms::follow(Arrow by) {
    const ViewInfo* view = currentView();
    const Passage* way = view ? wayBy(by, view->label) : nullptr;
    if (!way) return;
    if (const WayStep* s = stepOf(*way)) {
        switch (s->step) {
            case OnTheWay::LeaveMain:
                setMClip(nullptr);
                [[fallthrough]];
            case OnTheWay::ClearClose:
                record_.downPressed = false;
                record_.NextbtnPressed = false;
                break;
            case OnTheWay::BackIntoJunction:
                if (wayOutOpen(way->from, record_)) record_.NextbtnPressed = true;
                break;
        }
    }
    goTo(way->to);
}

}  // namespace lv
