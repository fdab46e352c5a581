// Playing the number cabinet: the first tap selects a tile, a tap on one of its neighbours makes
// the two change places, any other tap lets the selection go.
#include <string>
#include <utility>

#include "engine/stage.hpp"
#include "engine/tween_sequence.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/minigames/number_cabinet_clip.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {
namespace nc = number_cabinet;
constexpr double kExchangeSeconds = 0.01;  // about one frame: the numbers simply change places
constexpr double kGlowOffMs = 100;
constexpr double kToOpenMs = 500;

std::size_t indexOf(int n) { return static_cast<std::size_t>(n - 1); }
}  // namespace

Clip* NumberCabinetClip::tile(int n) const { return child("m" + std::to_string(n)); }

nc::Layout NumberCabinetClip::layout() const {
    nc::Layout l{};
    for (int n = 1; n <= nc::kTiles; ++n) {
        Clip* t = tile(n);
        l[indexOf(n)] = t ? t->currentFrame() : 0;
    }
    return l;
}

void NumberCabinetClip::tapTile(int n) {
    if (!tile(n) || hold_.held() || secondclip != 0 || host_.record().CalculateDone) return;
    if (temp == 0) return select(n);
    if (!nc::areNeighbours(temp, n)) return cancelSelection();
    secondclip = n;
    if (Clip* t = tile(n)) t->setGlow(kSelectedGlow);
    exchange();
}

void NumberCabinetClip::select(int n) {
    temp = n;
    if (Clip* t = tile(n)) t->setGlow(kSelectedGlow);
}

void NumberCabinetClip::cancelSelection() {
    if (Clip* t = tile(temp)) {
        t->setGlow(std::nullopt);
        const Point home = home_[indexOf(temp)];
        t->setPosition(home.x, home.y);
    }
    temp = 0;
    hold_.unlock();
}

// The sequence belongs to the cabinet and both tiles: it ends with them if the close-up goes.
void NumberCabinetClip::exchange() {
    Clip* first = tile(temp);
    Clip* second = tile(secondclip);
    if (!first || !second) return;
    hold_.lock();
    const int a = temp, b = secondclip;
    const int frameA = first->currentFrame(), frameB = second->currentFrame();
    const Point homeA = home_[indexOf(a)], homeB = home_[indexOf(b)];
    TweenSpec toB, toA;
    toB.x = homeB.x;
    toB.y = homeB.y;
    toA.x = homeA.x;
    toA.y = homeA.y;
    TweenSequence swap(*this);
    swap.then(*first, kExchangeSeconds, std::move(toB)).with(*second, kExchangeSeconds, std::move(toA)).onComplete(
        [this, a, b, frameA, frameB] { exchanged(a, b, frameA, frameB); });
    host_.stage().tweens().run(swap, host_.stage().nowMs());
}

void NumberCabinetClip::exchanged(int a, int b, int frameA, int frameB) {
    for (auto [n, frame] : {std::pair{a, frameB}, std::pair{b, frameA}}) {
        Clip* t = tile(n);
        if (!t) continue;
        const Point home = home_[indexOf(n)];
        t->setPosition(home.x, home.y);
        t->gotoAndStop(frame);
    }
    temp = secondclip = 0;
    hold_.unlock();
    host_.stage().timers().after(kGlowOffMs, [this] { clearGlowsButSelection(); }, this);
    winIfSolved();
}

// A tile selected again within the pause keeps its glow: it is still the one selected.
void NumberCabinetClip::clearGlowsButSelection() {
    for (int n = 1; n <= nc::kTiles; ++n)
        if (Clip* t = tile(n); t && n != temp) t->setGlow(std::nullopt);
}

void NumberCabinetClip::winIfSolved() {
    if (host_.record().CalculateDone || !nc::solved(layout())) return;
    markSolved();
    for (int n = 1; n <= nc::kTiles; ++n)
        if (Clip* t = tile(n)) disarmControl(*t);
    openAfter(kToOpenMs);
}

}  // namespace lv
