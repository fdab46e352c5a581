// How the game sits on the device: background and resume, the back key, and the network watch.
#include "shell/ads.hpp"
#include "state/my_var.hpp"

namespace lv {

void Ads::lifecycle(LifecycleEvent event) {
    switch (event) {
        case LifecycleEvent::Deactivate: return handleDeactivate();
        case LifecycleEvent::Activate: return onResume();
        case LifecycleEvent::KeyPress: return handleKeys();
        case LifecycleEvent::ShowTappable:
            handleKeys();
            return tappableReveal_.reveal();
        case LifecycleEvent::Back: backKey(); return;
    }
}

// Every platform saves here, not only phones: closing a laptop lid must not lose the game.
void Ads::handleDeactivate() {
    services_.sound.stopAll();
    // Awake only while in front: a game left in the background must not keep the screen lit.
    services_.device.keepAwake(false);
    adBreak_.handleDeactivate();
    if (gametimeStart) timedeactive = true;
    saveFun();
}

void Ads::onResume() {
    adBreak_.onResume();
    timedeactive = false;
    services_.device.keepAwake(true);
    soundFun_new();
}

// The key is not consumed: the platform's own handling of it follows.
void Ads::handleKeys() { saveFun(); }

void Ads::watchNetwork() {
    hasWifi = hasMobile = false;
    if (Clip* p = child("popUp")) p->setVisible(false);
    for (const NetworkInterface& i : services_.device.networkInterfaces())
        services_.log.debug("network interface " + i.name + (i.active ? " active" : " inactive"));
    isConnectionOn();
    services_.device.onNetworkChange([this] { isConnectionOn(); });
}

// The platform tells no change of network by itself: while the watch is armed it is looked at on
// the clock, and not at all before, so the title does not wake for it.
void Ads::armNetworkWatch() {
    record().monopen = true;
    TimerQueue& timers = services_.stage.timers();
    if (timers.active(networkPoll_)) return;
    networkPoll_ = timers.every(kNetworkPollMs, [this] { services_.device.pollNetwork(); }, this);
}

void Ads::disarmNetworkWatch() { services_.stage.timers().cancel(networkPoll_); }

void Ads::isConnectionOn() {
    for (const NetworkInterface& i : services_.device.networkInterfaces()) {
        if (i.active) {
            services_.log.debug("Came" + i.name);
            hasWifi = true;
            break;
        }
        hasWifi = hasMobile = false;
    }
    bool watched = once || record().monopen;
    if (hasWifi || hasMobile) {
        if (Clip* p = child("popUp")) p->setVisible(false);
        if (watched && record().monVal) {
            record().monVal = false;
            if (gametimeStart) {
                advertising_.destroyAd();
                advertising_.showSmartBanner();
                soundFun_new();
            }
        }
        return;
    }
    if (!watched) return;
    record().monVal = true;
    services_.stage.timers().after(kPopUpDelayMs, [this] {
        // A connection back within the delay shows nothing.
        if (!record().monVal) return;
        services_.sound.stopAll();
        if (Clip* p = child("popUp")) p->setVisible(true);
    }, this);
}

}  // namespace lv
