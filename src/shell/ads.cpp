#include "shell/ads.hpp"

#include "engine/clip_path.hpp"
#include "engine/symbol_library.hpp"
#include "services/splash.hpp"
#include "shell/panel_behaviours.hpp"
#include "state/my_var.hpp"
#include "state/save_game.hpp"
#include "state/views.hpp"

namespace lv {

Ads::Ads(Services& services) : services_(services) {}

std::shared_ptr<Ads> Ads::create(SymbolLibrary& library, Services& services) {
    auto ads = std::make_shared<Ads>(services);
    // Each part binds its own clips, to itself, before the first frame builds any of them.
    registerPanelBehaviours(library, *ads);
    ads->rooms_.registerBehaviours(library);
    ads->inventory_.registerBehaviours(library);
    ads->locks_.registerBehaviours(library);
    ads->minigames_.registerBehaviours(library);
    ads->adBreak_.registerBehaviours(library);
    ads->walkthrough_.registerBehaviours(library);
    Splash::registerBehaviour(library, ads->advertising_, [game = ads.get()] { game->gotoAndStop("playpage"); });
    if (!library.build(*ads, kSymbol)) return nullptr;
    ads->winnability_.emplace(library);
    ads->tappableReveal_.listen(services.stage, *ads);
    ads->applyStoredLevels();
    ads->advertising_.start(services.settings.bannerUnit);
    ads->rating_.start();
    return ads;
}

void Ads::onFrame(int frame) {
    stop();
    if (frame == kBootFrame) return bootEntry();
    if (frame == frameOfLabel(kTitleScreen)) return titleEntry();
    if (frame == frameOfLabel(kInstructionsScreen)) return instructionsEntry();
    if (frame == kEscapeFrame) return escapeEntry();
    if (const ViewInfo* view = viewAtFrame(frame)) {
        // The rate button stands in the top-right row of every view, so it answers in every one.
        arm("rateBtn", PointerKind::Press, "rateFun", &Ads::rateFun);
        rooms_.viewEntry(*view);
        hintGuide_.viewShown(*view);
    }
}

void Ads::showHint() {
    if (Clip* panel = child(HintGuide::kPanel)) {
        arm(panel->child("hintNext_btn"), PointerKind::Tap, "hintNext", &Ads::hintNext);
        arm(panel->child("hintClose_btn"), PointerKind::Tap, "hintClose", &Ads::hintClose);
    }
    hintGuide_.open();
}

// The splash placed on this frame asks for the first ads and leads on to the title.
void Ads::bootEntry() {
    setPerspective(Perspective{55, {275, 200}});
    watchNetwork();
    gametimePause = gameStatus = timedeactive = gametimeStart = false;
    timeCnt = 0;
    inventory_.held().array.clear();
    min = std::string(1, '0');  // not min = sec = "0": g++ 12 -O3 warns falsely (-Wrestrict)
    sec = min;
    score = timerunss = 0;
    ef_mut = false;
    total = 41;
}

void Ads::DisabledFunc(const Clip& taker) { services_.stage.holdInput(taker); }
void Ads::EnabledFunc(const Clip& taker) { services_.stage.releaseInput(taker); }

void Ads::arm(Clip* c, PointerKind kind, const std::string& key, void (Ads::*handler)()) {
    if (!c) return;
    c->setTabEnabled(false);
    c->setButtonMode(true);
    // After the action, which may stop every sound: the tap is heard whatever it did.
    c->on(kind, key, [this, handler](const PointerEvent&) {
        (this->*handler)();
        playSound("Button");
    });
}

void Ads::arm(const std::string& path, PointerKind kind, const std::string& key, void (Ads::*handler)()) {
    Clip* control = findClip(this, path);
    // A control the art does not place is a broken screen, never a quiet no-op.
    if (!control) services_.log.info("No control " + path + " to arm on frame " + std::to_string(currentFrame()));
    arm(control, kind, key, handler);
}

void Ads::setPanelY(const char* panel, double y) {
    if (Clip* p = child(panel)) p->setY(y);
}

void Ads::recordLastFrame(int frame) {
    record().lastFrame = frame;
    services_.store.set("lastFrame", Value(frame));
    progressChanged();
}

}  // namespace lv
