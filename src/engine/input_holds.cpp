/*
 * Keeps holds in a plain list and judges each through its weak pointer, so the queries ignore an
 * ended hold even before take() or release() erases it.
 */
#include "engine/input_holds.hpp"

#include <algorithm>

#include "engine/clip.hpp"

namespace lv {

bool InputHolds::live(const Hold& h) {
    auto c = h.alive.lock();
    // The locked pointer keeps the clip alive during the check; the raw taker may dangle and is
    // just compared.
    return c && c->onStage();
}

void InputHolds::forgetEnded() {
    holds_.erase(std::remove_if(holds_.begin(), holds_.end(), [](const Hold& h) { return !live(h); }), holds_.end());
}

void InputHolds::take(const Clip& taker) {
    forgetEnded();
    if (!taker.onStage() || holds(taker)) return;
    holds_.push_back({&taker, taker.weak_from_this()});
}

void InputHolds::release(const Clip& taker) {
    forgetEnded();
    holds_.erase(std::remove_if(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.taker == &taker; }),
                 holds_.end());
}

bool InputHolds::holds(const Clip& taker) const {
    return std::any_of(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.taker == &taker && live(h); });
}

bool InputHolds::any() const { return std::any_of(holds_.begin(), holds_.end(), live); }

}  // namespace lv
