// The clips of the rooms that carry code: the inner arrows placed in views.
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
}

}  // namespace lv
