// The game set-up that the first view after Next or Continue runs, the main view's own steps, and the
// disarming of what the set-up armed when the escape begins.
#include "shell/ads.hpp"
#include "state/my_var.hpp"
#include "state/views.hpp"

namespace lv {

void Ads::mainViewSetup() {
    services_.stage.setPointerVisible(true);
    inventory_.held().zm = 0;
    coomonfunscalls();
}

void Ads::coomonfunscalls() {
    if (once) return;
    if (Clip* prompt = child("watch_vid")) prompt->setVisible(false);
    arm("walk_btn", PointerKind::Tap, "walk_fun", &Ads::walk_fun);
    once = true;
    if (!ef_mut) {
        services_.sound.stopAll();
        services_.sound.play("bgSound", kLoopForever);
    }
    playClock_.start();
    rooms_.armArrows();
    arm("menubtn", PointerKind::Press, "menubtnFun", &Ads::menubtnFun);
    arm("menubg/rateBtn", PointerKind::Press, "rateFun", &Ads::rateFun);
    arm("menubg/more_btn", PointerKind::Tap, "inst_fun", &Ads::inst_fun);
    arm("menubg/hm_btn", PointerKind::Tap, "mg_btn", &Ads::mg_btn);
    if (Clip* bar = child("pannals")) bar->setButtonMode(true);
    advertising_.showSmartBanner();
    inventory_.loopFun();
    if (MyVar::isTrue(record().OpenArr, kFrontDoorOpen)) gotoAndStop(kEscapeScreen);
    inventory_.ItextFun();
    inventory_.inventrys();
}

void Ads::allremovedfuns() {
    stopGameTimers();
    for (const char* control : {"menubtn", "Right_btn", "Left_btn", "Up_btn", "Down_btn"})
        if (Clip* c = child(control)) c->off(PointerKind::Press, std::string(control) + "Fun");
    inventory_.disarmIcons();
}

void Ads::stopGameTimers() {
    adBreak_.stopCountdown();
    playClock_.stop();
}

}  // namespace lv
