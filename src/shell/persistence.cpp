// Saving the game, offering Continue and loading the stored game.
#include "engine/store.hpp"
#include "shell/ads.hpp"
#include "shell/load_check.hpp"
#include "state/my_var.hpp"
#include "state/save_game.hpp"

namespace lv {

void Ads::saveFun() {
    if (!once) return;
    putGame(services_.store, record(), *this, inventory_.held());
    // The store has logged why and what is left on disk, and the player has been told; play goes on.
    if (!services_.store.flush()) services_.log.info("Saving the game failed");
}

// What no handler can catch (a kill, a lost display, a power cut) then costs at most the last moment.
void Ads::progressChanged() {
    if (autosaveDue_) return;
    autosaveDue_ = true;
    services_.stage.timers().after(kAutosaveDelayMs, [this] {
        autosaveDue_ = false;
        saveFun();
    }, this);
}

StoredGame Ads::storedGame() const { return readPlayableGame(services_.store, *winnability_, record(), *this, inventory_.held()); }

bool Ads::storedGameOffered() {
    Store& store = services_.store;
    if (store.sizeBytes() == 0) return false;
    StoredGame game = storedGame();
    if (!game.ok()) {
        services_.log.info("The saved game cannot be continued: " + game.problem);
        store.setAside("unusable");
        return false;
    }
    return game.values.value("lastFrame", 0) >= 1;
}

void Ads::loadFun(const StoredGame& game) { applyGame(game, record(), *this, inventory_.held()); }

void Ads::loadbtn_fun() {
    StoredGame game = storedGame();
    // The title offered Continue for this store; should it have changed since, nothing happens.
    if (!game.ok()) return;
    gametimeStart = true;
    gametimePause = false;
    once = false;
    // The countdown goes on from the seconds the save kept for it.
    adBreak_.startCountdown();
    advertising_.showSmartBanner();
    loadFun(game);
    armNetworkWatch();
    gotoAndStop(record().lastFrame);
}

}  // namespace lv

namespace lv {

void Ads::exitGame() {
    saveFun();
    services_.device.exit();
}

}  // namespace lv
