/*
 * Attaches one handler to a clip under a fixed key, so that it can later be removed without
 * keeping the function.
 */
#include "puzzles/framework/control_arming.hpp"

namespace lv {

namespace {
constexpr const char* kHandlerKey = "content";
}

void armControl(Clip& c, PointerKind kind, bool handCursor, std::function<void()> fn) {
    c.setTabEnabled(false);
    c.setButtonMode(handCursor);
    c.on(kind, kHandlerKey, [fn = std::move(fn)](const PointerEvent&) { fn(); });
}

void disarmControl(Clip& c) {
    c.setButtonMode(false);
    // The armed kind is not stored, so both are removed.
    c.off(PointerKind::Tap, kHandlerKey);
    c.off(PointerKind::Press, kHandlerKey);
}

}  // namespace lv
