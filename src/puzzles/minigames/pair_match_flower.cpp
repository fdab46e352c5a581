/*
 * Takes the cabinet from matching to the open door, steered by two flags in the record. With
 * neither set, frame 1 starts a new round of pairs, and winning it calls doorGlow(), which sets
 * both and moves on to the open state when the glow has ended. With only MatchDone set, the tiles
 * show as solved and the glow runs at once.
 */
#include "puzzles/minigames/pair_match_flower.hpp"

#include "engine/stage.hpp"
#include "engine/tween_sequence.hpp"
#include "puzzles/framework/control_arming.hpp"
#include "puzzles/framework/pickup.hpp"
#include "state/my_var.hpp"
#include "puzzles/minigames/minigame_units.hpp"

namespace lv {

namespace {

const Pickup kSpanner{.child = "spanner", .item = 2, .taken = flagOf(&MyVar::spannerNum), .completesHotspot = 16};
const Glow kDoorGlow{.color = 0xff0000, .alpha = 1, .blurX = 40, .blurY = 40};
constexpr const char* kOpenLabel = "a2";  // the art's label of the open cabinet

}  // namespace

void FlowerCabinetClip::onFrame(int frame) {
    stop();
    if (frame == 1) return showTiles();
    if (frame == frameOfLabel(kOpenLabel)) return showOpen();
}

void FlowerCabinetClip::showTiles() {
    // Tested first because doorGlow() leaves both flags set: asking for MatchDone first would
    // replay the glow on every later visit.
    if (host_.record().Match_Done) return gotoAndStop(kOpenLabel);
    if (host_.record().MatchDone) {
        pairs_.showSolved();
        return doorGlow();
    }
    pairs_.start();
    if (Clip* door = child("flowerdoor")) {
        door->setTabEnabled(false);
        if (Clip* lit = door->child("dd")) lit->setVisible(false);
    }
}

// The solving is written before the glow, so a visit cut short there opens on the spanner.
void FlowerCabinetClip::doorGlow() {
    Clip* door = child("flowerdoor");
    if (!door) return;
    host_.record().MatchDone = true;
    // PairMatch lets go of the hold before it reports the win, so it is taken again here to keep
    // input off until the glow completes.
    hold_.lock();
    host_.record().Match_Done = true;
    host_.progressChanged();
    if (Clip* lit = door->child("dd")) lit->setVisible(true);
    TweenSpec glowIn, glowOut;
    glowIn.glow = kDoorGlow;
    glowOut.glow = kDoorGlow;
    // Only the alpha differs between the two steps, so the red fades out over 0.9 seconds without
    // changing colour or blur.
    glowOut.glow->alpha = 0;
    TweenSequence glow(*this);
    glow.then(*door, kGlowInSeconds, glowIn).then(*door, kGlowOutSeconds, glowOut).onComplete([this] {
        hold_.unlock();
        host_.stage().tweens().killOf(*this);
        gotoAndStop(kOpenLabel);
    });
    host_.stage().tweens().run(glow, host_.stage().nowMs());
}

void FlowerCabinetClip::showOpen() {
    pairs_.showSolved();
    hold_.unlock();
    if (Clip* spanner = child("spanner")) armPickup(host_, kSpanner, *spanner);
}


PuzzleGate minigames::flowerCabinetGate() {
    return {.symbol = "Symbol60copy_409", .thing = "the flower cabinet",
            .solved = flagOf(&MyVar::MatchDone), .gives = {flagOf(&MyVar::Match_Done)},
            .pickups = {kSpanner}};
}

}  // namespace lv
