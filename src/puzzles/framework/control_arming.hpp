#pragma once
// Arming a tappable child of content: out of keyboard focus, the hand pointer if it is a button,
// and its handler; attaching the same handler twice does nothing.
#include <functional>

#include "engine/clip.hpp"

namespace lv {

void armControl(Clip& c, PointerKind kind, bool handCursor, std::function<void()> fn);
inline void armControl(Clip& c, bool handCursor, std::function<void()> fn) {
    armControl(c, PointerKind::Tap, handCursor, std::move(fn));
}
// Stops listening to both the press and the tap of an armed control.
void disarmControl(Clip& c);

}  // namespace lv
