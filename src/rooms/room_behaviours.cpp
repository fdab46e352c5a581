// The clips of the rooms that carry code: the inner arrows placed in views and the junction hotspot.
#include "engine/clip.hpp"
#include "engine/stage.hpp"
#include "engine/symbol_library.hpp"
#include "rooms/rooms.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {

// An inner-arrow clip: its arrow child leads on through one of the main object's inner handlers.
class InnerArrowClip : public Clip {
public:
    InnerArrowClip(Rooms& rooms, const char* arrowName, Rooms::Inner which, bool needsSwitch)
        : rooms_(rooms), arrowName_(arrowName), which_(which), needsSwitch_(needsSwitch) {}

    void onFrame(int frame) override {
        if (frame != 1) return;
        stop();
        Clip* arrow = child(arrowName_);
        if (!arrow) return;
        // The way up opens only once the tower unit has been switched; judged when the clip is built.
        bool open = !needsSwitch_ || MyVar::isTrue(MyVar::OpenArr, kTowerUnitSwitched);
        arrow->setVisible(open);
        if (!open) return;
        arrow->setButtonMode(true);
        arrow->on(PointerKind::Tap, std::string(arrowName_) + "Fun", [this](const PointerEvent&) { rooms_.innerArrow(which_); });
    }

private:
    Rooms& rooms_;
    const char* arrowName_;
    Rooms::Inner which_;
    bool needsSwitch_;
};

// Hotspot 5 of the main view: the junction that, once opened up, is the way on to "f1" and "f2".
class JunctionHotspot : public Clip {
public:
    explicit JunctionHotspot(Rooms& rooms) : rooms_(rooms) {}

    void onFrame(int frame) override {
        stop();
        if (frame == 1) {
            // Coming back from the rooms beyond: the close-up opens by itself.
            if (MyVar::NextbtnPressed) {
                MyVar::NextbtnPressed = false;
                gotoAndStop(2);
            }
            return;
        }
        if (frame != 2) return;
        rooms_.setMClip(this);
        MyVar::cframe = 4;
        if (MyVar::isTrue(MyVar::OpenArr, kTowerUnitSwitched)) {
            if (Clip* box = child("box")) box->setVisible(false);
            if (Clip* door1 = child("door1")) door1->gotoAndStop(2);
        }
        DoorFun();
    }

    void DoorFun() {
        if (stage()) stage()->setPointerVisible(true);
        if (MyVar::Line_Done) {
            if (Clip* box1 = child("box1")) box1->setVisible(false);
            if (Clip* door = child("door")) door->gotoAndStop(2);
            if (Clip* box = child("box")) box->setVisible(!MyVar::isTrue(MyVar::OpenArr, kTowerUnitSwitched));
        }
        for (auto [name, which] : {std::pair{"InnerLeft_btn", Rooms::Inner::Left}, std::pair{"InnerRight_btn", Rooms::Inner::Right}}) {
            Clip* arrow = child(name);
            if (!arrow) continue;
            arrow->setVisible(MyVar::Line_Done);
            if (!MyVar::Line_Done) continue;
            arrow->setButtonMode(true);
            arrow->on(PointerKind::Tap, std::string(name) + "Fun",
                      [this, which = which](const PointerEvent&) { rooms_.innerArrow(which); });
        }
        // Opened by itself there is no open close-up to close; until the tower unit offers its own
        // way back, the main object's down arrow does.
        if (!MyVar::downPressed) rooms_.showDownArrow();
    }

private:
    Rooms& rooms_;
};

}  // namespace

void Rooms::registerBehaviours(SymbolLibrary& library) {
    struct InnerClip {
        const char* symbol;
        const char* arrow;
        Inner which;
        bool needsSwitch;
    };
    for (InnerClip c : {InnerClip{"gjkgjk_405", "InnerRight_btn", Inner::Right, false},
                        InnerClip{"Symbol18copy_160", "InnerLeft_btn", Inner::Left, false},
                        InnerClip{"gkgjkk_185", "InnerUp_btn", Inner::Up, false},
                        InnerClip{"fhjfhj_138", "InnerUp_btn", Inner::Up, true},
                        InnerClip{"gkjk_576", "InnerDown_btn", Inner::Down, false}})
        library.registerFactory(c.symbol, [this, c] { return std::make_shared<InnerArrowClip>(*this, c.arrow, c.which, c.needsSwitch); });
    library.registerFactory("Symbol4copy2_132", [this] { return std::make_shared<JunctionHotspot>(*this); });
}

}  // namespace lv
