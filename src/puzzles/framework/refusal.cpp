#include "puzzles/framework/refusal.hpp"

#include <array>

namespace lv {

namespace {

constexpr const char* kShakeKey = "refusalShake";
// Sideways, in design units, one a frame: a quick rattle that dies down in a quarter second.
constexpr std::array<double, 8> kShake{6, -6, 4, -4, 3, -3, 1, 0};

}  // namespace

void Refusal::shake(Clip& tapped) {
    if (!shaking(tapped)) {
        settle();
        restX_ = tapped.x();
        shaking_ = tapped.weak_from_this();
    }
    frame_ = 0;
    stage_.offEnterFrame(kShakeKey);
    stage_.onEnterFrame(kShakeKey, [this] { step(); }, &tapped);
}

void Refusal::step() {
    auto c = shaking_.lock();
    if (!c || frame_ >= kShake.size()) return settle();
    c->setX(restX_ + kShake[frame_++]);
}

void Refusal::settle() {
    if (auto c = shaking_.lock()) c->setX(restX_);
    shaking_.reset();
    stage_.offEnterFrame(kShakeKey);
}

}  // namespace lv
