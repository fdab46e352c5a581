// The arrows of the main object and the inner arrows placed in views: which show where, and where
// each one leads.
#include <string_view>

#include "engine/clip.hpp"
#include "rooms/passages.hpp"
#include "rooms/rooms.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {

// The side arrow shown in each view while no close-up is open ("main" has none).
struct ViewArrow {
    std::string_view view;
    const char* arrow;
};
constexpr ViewArrow kSideArrows[] = {{"f1", "Left_btn"},  {"f2", "Right_btn"}, {"f3", "Right_btn"},
                                     {"f4", "Left_btn"},  {"f5", "Left_btn"},  {"f6", "Right_btn"},
                                     {"f7", "Left_btn"}};

using Side = Rooms::Side;
using Inner = Rooms::Inner;

struct SideMove {
    Side side;
    std::string_view from;
    const char* to;
    bool intoJunction;  // coming back to "main" reopens the junction once it has been opened up
};
constexpr SideMove kSideMoves[] = {{Side::Right, "f2", "main", true}, {Side::Right, "f3", "f4", false},
                                   {Side::Right, "f6", "f4", false},  {Side::Left, "f7", "f6", false},
                                   {Side::Left, "f5", "f4", false},   {Side::Left, "f4", "f3", false},
                                   {Side::Left, "f1", "main", true}};

enum class InnerStep { LeaveJunction, ClearClose, ClearCloseAndCurrent, ReturnIfSwitched };
struct InnerMove {
    Inner arrow;
    std::string_view from;
    const char* to;
    InnerStep step;
    // What the clip holding the arrow waits for before it shows it: the junction's two arrows wait
    // for the passage, the way up for the tower unit's switch.
    ProgressFlag needs{};
};
const InnerMove kInnerMoves[] = {
    {Inner::Right, "main", "f1", InnerStep::LeaveJunction, flagOf(MyVar::Line_Done)},
    {Inner::Right, "f4", "f5", InnerStep::ClearClose},
    {Inner::Right, "f3", "main", InnerStep::ReturnIfSwitched},
    {Inner::Left, "main", "f2", InnerStep::LeaveJunction, flagOf(MyVar::Line_Done)},
    {Inner::Left, "f4", "f6", InnerStep::ClearClose},
    {Inner::Up, "main", "f3", InnerStep::ClearCloseAndCurrent, entryOf(MyVar::OpenArr, kTowerUnitSwitched)},
    {Inner::Down, "f6", "f7", InnerStep::ClearClose},
};

const char* const kArrows[] = {"Right_btn", "Left_btn", "Up_btn", "Down_btn"};

}  // namespace

std::vector<Passage> viewPassages() {
    std::vector<Passage> out;
    for (const SideMove& m : kSideMoves) out.push_back({m.from, m.to});
    for (const InnerMove& m : kInnerMoves) out.push_back({m.from, m.to, m.needs});
    return out;
}

Clip* Rooms::arrow(const char* name) const { return host_.mainClip().child(name); }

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
        a->on(PointerKind::Press, std::string(b.arrow) + "Fun", [this, h = b.handler](const PointerEvent&) { (this->*h)(); });
    }
}

void Rooms::showDownArrow() {
    if (Clip* down = arrow("Down_btn")) down->setVisible(true);
    armArrows();
}

void Rooms::BtnVisible_Fun() {
    for (const char* name : kArrows)
        if (Clip* a = arrow(name)) a->setVisible(false);
    const ViewInfo* view = currentView();
    if (!view) return;
    hintNearbyPictures(*view);
    const char* shown = nullptr;
    if (MyVar::downPressed) {
        shown = "Down_btn";
    } else {
        for (const ViewArrow& va : kSideArrows)
            if (va.view == view->label) shown = va.arrow;
    }
    if (!shown) return;
    if (Clip* a = arrow(shown)) a->setVisible(true);
    armArrows();
}

void Rooms::goTo(const char* label) { host_.mainClip().gotoAndStop(label); }

void Rooms::sideArrow(Side side) {
    host_.playSound("Button");
    host_.RemFun();
    MyVar::TopCount = 0;
    const ViewInfo* view = currentView();
    for (const SideMove& m : kSideMoves) {
        if (m.side != side || !view || m.from != view->label) continue;
        if (m.intoJunction && MyVar::Line_Done) MyVar::NextbtnPressed = true;
        goTo(m.to);
        return;
    }
}

void Rooms::leaveJunction() {
    MyVar::downPressed = false;
    MyVar::NextbtnPressed = false;
    setMClip(nullptr);
}

void Rooms::innerArrow(Inner which) {
    host_.playSound("Button");
    host_.RemFun();
    const ViewInfo* view = currentView();
    for (const InnerMove& m : kInnerMoves) {
        if (m.arrow != which || !view || m.from != view->label) continue;
        switch (m.step) {
            case InnerStep::LeaveJunction:
                leaveJunction();
                break;
            case InnerStep::ClearCloseAndCurrent:
                setMClip(nullptr);
                [[fallthrough]];
            case InnerStep::ClearClose:
                MyVar::downPressed = false;
                MyVar::NextbtnPressed = false;
                break;
            case InnerStep::ReturnIfSwitched:
                if (MyVar::isTrue(MyVar::OpenArr, kTowerUnitSwitched)) MyVar::NextbtnPressed = true;
                break;
        }
        goTo(m.to);
        return;
    }
}

}  // namespace lv
