// The title, instructions and escape screens, the two menus and the moves between screens.
#include <string_view>

#include "engine/frame_pictures.hpp"
#include "engine/store.hpp"
#include "shell/ads.hpp"
#include "state/my_var.hpp"
#include "state/views.hpp"

namespace lv {

namespace {

// The screen Play and Next lead to from each screen.
struct NextScreen {
    std::string_view from, to;
};
constexpr NextScreen kNextScreens[] = {{"playpage", "instrcutionpage"}, {"instrcutionpage", "main"}};

}  // namespace

void Ads::readyNextScreen() {
    if (!library() || !symbol()) return;
    for (const NextScreen& n : kNextScreens)
        if (currentFrame() == frameOfLabel(n.from))
            services_.stage.hintPictures(picturesOnFrame(*library(), *symbol(), frameOfLabel(n.to), currentFrame()));
}

void Ads::titleEntry() {
    services_.stage.setPointerVisible(true);
    arm("rateBtn", PointerKind::Press, "rateFun", &Ads::rateFun);
    arm("menubg1/rateBtn", PointerKind::Press, "rateFun", &Ads::rateFun);
    if (Clip* load = child("loadbtn")) load->setVisible(false);
    arm("play_btn", PointerKind::Press, "askNewGame", &Ads::askNewGame);
    arm("newGameAsk/yes_btn", PointerKind::Tap, "confirmNewGame", &Ads::confirmNewGame);
    arm("newGameAsk/no_btn", PointerKind::Tap, "keepSavedGame", &Ads::keepSavedGame);
    if (storedGameOffered()) {
        if (Clip* load = child("loadbtn")) load->setVisible(true);
        arm("loadbtn", PointerKind::Tap, "loadbtn_fun", &Ads::loadbtn_fun);
    }
    arm("menubtn1", PointerKind::Press, "menubtnFun1", &Ads::menubtnFun1);
    arm("menubg1/more_btn", PointerKind::Tap, "inst_fun", &Ads::inst_fun);
    arm("menubg1/hm_btn", PointerKind::Tap, "hm_fun", &Ads::hm_fun);
    arm("menubg1/sytrhujcopy_34", PointerKind::Tap, "closeTitleMenu", &Ads::closeTitleMenu);
    readyNextScreen();
}

void Ads::instructionsEntry() {
    arm("rateBtn", PointerKind::Press, "rateFun", &Ads::rateFun);
    services_.stage.setPointerVisible(true);
    arm("menubtn1", PointerKind::Press, "menubtnFun1", &Ads::menubtnFun1);
    arm("more_btn", PointerKind::Tap, "inst_fun", &Ads::inst_fun);
    arm("next_btn", PointerKind::Press, "nxtpage", &Ads::nxtpage);
    readyNextScreen();
}

void Ads::escapeEntry() {
    arm("rateBtn", PointerKind::Press, "rateFun", &Ads::rateFun);
    recordLastFrame(kEscapeFrame);
    gametimeStart = false;
    services_.stage.setPointerVisible(true);
    services_.sound.stopAll();
    arm("again_btn", PointerKind::Press, "playNow", &Ads::playNow);
    advertising_.destroyAd();
    stopGameTimers();
    if (Clip* t = child("total_txt")) t->setText(std::to_string(score));
    if (Clip* t = child("time_txt")) t->setText(PlayClock::clockText(timerunss));
    // The room controls stay placed for the views around this screen, but here they do nothing.
    for (const char* control : {"Right_btn", "Left_btn", "Up_btn", "Down_btn", "menubtn", "walk_btn"})
        if (Clip* c = child(control)) c->setVisible(false);
}

// One tap must not throw a saved game away: with one in the store, Play asks first.
void Ads::askNewGame() {
    if (services_.store.sizeBytes() == 0) return playNow1();
    setPanelY("newGameAsk", 0);
}

void Ads::confirmNewGame() {
    setPanelY("newGameAsk", kHiddenPanelY);
    playNow1();
}

void Ads::keepSavedGame() { setPanelY("newGameAsk", kHiddenPanelY); }

void Ads::playNow1() {
    record().reset_fun();
    disarmNetworkWatch();
    services_.store.clear();
    if (Clip* play = child("play_btn")) play->off(PointerKind::Press, "askNewGame");
    resetvaribl();
    inventory_.held().reset();
    gametimePause = false;
    gameStatus = false;
    gotoAndStop(kInstructionsScreen);
}

void Ads::nxtpage() {
    gametimeStart = true;
    gameStatus = false;
    ef_mut = false;
    armNetworkWatch();
    initAds();
    advertising_.showSmartBanner();
    gotoAndStop("main");
}

void Ads::playNow() {
    resetvaribl();
    inventory_.held().reset();
    adBreak_.stopCountdown();
    record().reset_fun();
    disarmNetworkWatch();
    services_.store.clear();
    gametimeStart = false;
    advertising_.destroyAd();
    gotoAndStop(kTitleScreen);
}

void Ads::mg_btn() {
    gametimeStart = false;
    advertising_.destroyAd();
    services_.sound.stopAll();
    stopGameTimers();
    setPanelY("menubg", kHiddenPanelY);
    saveFun();
    gotoAndStop(kTitleScreen);
}

void Ads::menubtnFun() {
    inventory_.RemFun();
    gametimePause = true;
    setPanelY("menubg", 0);
}

void Ads::menuTween() {
    gametimePause = false;
    setPanelY("menubg", kHiddenPanelY);
}

void Ads::menubtnFun1() { setPanelY("menubg1", 0); }

// Only hides the menu: on the instructions screen it must not lead back to the title.
void Ads::hm_fun() { setPanelY("menubg1", -750); }

void Ads::closeTitleMenu() { setPanelY("menubg1", kHiddenPanelY); }

void Ads::showInstructionsOverlay(bool shown) { setPanelY("insbg", shown ? 0 : kHiddenPanelY); }

void Ads::menuHelp() {
    menuTween();
    showInstructionsOverlay(true);
}

void Ads::menuHint() {
    menuTween();
    walk_fun();
}

// The clock and the countdown stand behind the card until the player taps it. The menu is closed,
// so `gametimePause` is false again; nothing of the pause is saved.
void Ads::pauseGame() {
    menuTween();
    Clip* card = child("pauseCard");
    if (!card) return;
    playClock_.hold();
    adBreak_.hold();
    card->setVisible(true);
    arm(card, PointerKind::Tap, "resumeGame", &Ads::resumeGame);
}

void Ads::resumeGame() {
    Clip* card = child("pauseCard");
    if (!card || !card->visible()) return;
    card->setVisible(false);
    playClock_.release();
    adBreak_.release();
}

void Ads::inst_fun() { services_.pages.open(services_.settings.publisherPage); }

void Ads::rateFun() { showRatingsPageNow(); }

}  // namespace lv
