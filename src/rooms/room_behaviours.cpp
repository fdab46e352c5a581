// The clips of the rooms that carry code: the inner arrows placed in views.
#include "engine/clip.hpp"
#include "engine/stage.hpp"
#include "engine/symbol_library.hpp"
#include "rooms/rooms.hpp"
#include "state/passages.hpp"

namespace lv {

namespace {

// An inner-arrow clip: its arrow child leads on through one of the main object's inner handlers.
// One that waits shows its arrow only if what its way waits for is set when the clip is built.
class InnerArrowClip : public Clip {
public:
    InnerArrowClip(Rooms& rooms, const char* arrowName, Arrow way, RecordField needs)
        : rooms_(rooms), arrowName_(arrowName), way_(way), needs_(needs) {}

    void onFrame(int frame) override {
        if (frame != 1) return;
        stop();
        Clip* arrow = child(arrowName_);
        if (!arrow) return;
        bool open = !needs_.named() || needs_.isSet(rooms_.record());
        arrow->setVisible(open);
        if (!open) return;
        arrow->setButtonMode(true);
        arrow->on(PointerKind::Tap, std::string(arrowName_) + "Fun", [this](const PointerEvent&) { rooms_.innerArrow(way_); });
    }

private:
    Rooms& rooms_;
    const char* arrowName_;
    Arrow way_;
    RecordField needs_;
};

}  // namespace

void Rooms::registerBehaviours(SymbolLibrary& library) {
    library_ = &library;
    struct InnerClip {
        const char* symbol;
        const char* arrow;
        Arrow way;
        RecordField needs{};
    };
    // The hall's way up is the one that waits: it shows once the tower unit has been switched. The
    // study's way back down to it is drawn as stairs going down.
    for (InnerClip c : {InnerClip{"gjkgjk_405", "InnerRight_btn", Arrow::InnerRight},
                        InnerClip{"stairs_down_405", "InnerRight_btn", Arrow::InnerRight},
                        InnerClip{"Symbol18copy_160", "InnerLeft_btn", Arrow::InnerLeft},
                        InnerClip{"gkgjkk_185", "InnerUp_btn", Arrow::InnerUp},
                        InnerClip{"fhjfhj_138", "InnerUp_btn", Arrow::InnerUp, wayNeeds(Arrow::InnerUp, "main")},
                        InnerClip{"gkjk_576", "InnerDown_btn", Arrow::InnerDown}})
        library.registerFactory(c.symbol, [this, c] { return std::make_shared<InnerArrowClip>(*this, c.arrow, c.way, c.needs); });
}

}  // namespace lv
