#pragma once
// The main game object: the outermost clip, whose twelve frames are the game's screens. It owns the
// rooms, the menus, the lifecycle and sound, and the state fields the save carries.
#include <memory>
#include <optional>
#include <string>

#include "engine/clip.hpp"
#include "engine/device.hpp"
#include "engine/timers.hpp"
#include "inventory/inventory.hpp"
#include "puzzles/framework/locks.hpp"
#include "puzzles/minigames/minigames.hpp"
#include "rooms/rooms.hpp"
#include "rooms/tappable_reveal.hpp"
#include "services/ad_break.hpp"
#include "services/ad_calls.hpp"
#include "services/advertising.hpp"
#include "services/clock_host.hpp"
#include "services/play_clock.hpp"
#include "services/rating.hpp"
#include "services/walkthrough.hpp"
#include "shell/advertising_link.hpp"
#include "shell/developer_tools.hpp"
#include "shell/hint_guide.hpp"
#include "shell/inventory_link.hpp"
#include "shell/puzzle_link.hpp"
#include "shell/room_link.hpp"
#include "shell/services.hpp"
#include "shell/walkthrough_link.hpp"
#include "shell/winnability.hpp"
#include "state/ads_fields.hpp"

namespace lv {

class SymbolLibrary;
struct StoredGame;

// The main game object, the outermost clip: the name is the art's and has nothing to do with
// advertising (that is the part Advertising). Its own fields (AdsFields) are what it is, like its
// timeline; every subsystem is a part it owns, built with a narrow link to it, so no part reaches
// the whole object.
class Ads : public Clip, public AdsFields {
public:
    static constexpr const char* kSymbol = "Ads";
    static constexpr int kBootFrame = 1;
    static constexpr double kHiddenPanelY = -700;

    explicit Ads(Services& services);
    // Binds the game's behaviours to their symbols and builds the main object (scripts not yet run).
    static std::shared_ptr<Ads> create(SymbolLibrary& library, Services& services);

    void onFrame(int frame) override;

    // Lifecycle: the app in front or in the background, the back key, the network watch.
    void lifecycle(LifecycleEvent event);
    void handleDeactivate();
    void onResume();
    void handleKeys();
    // Saves, then closes the topmost thing (a panel, a box in the close-up, the close-up) or, in a
    // view with nothing open, opens the in-game menu. False when it found nothing to do.
    bool backKey();
    void isConnectionOn();
    bool hasWifi = false, hasMobile = false;
    static constexpr double kPopUpDelayMs = 2000;
    static constexpr double kNetworkPollMs = 2000;

    // Screens and menus. The handlers keep the names the art's buttons were wired to (`*Fun`,
    // `*_fun`, `mg_btn`), which name a control or nothing at all; what each does:
    void askNewGame();    // Play on the title: asks first when a saved game would be lost
    void confirmNewGame();
    void keepSavedGame();
    void playNow1();      // a new game: record and store cleared, on to the instructions
    void loadbtn_fun();   // Continue: the stored game comes back
    void nxtpage();       // Next on the instructions: the game starts in the hall
    void playNow();       // Play Again on the escape screen: record and store cleared, to the title
    void mg_btn();        // the in-game menu's Home: saves and goes to the title
    void menubtnFun();    // the menu button: opens the in-game menu, the clock paused
    void menuTween();     // closes the in-game menu
    void menubtnFun1();   // opens the title's menu
    void hm_fun();        // the title menu's Home: only closes that menu
    void inst_fun();      // "More": opens the publisher's page
    void rateFun();       // the rating page
    void showInstructionsOverlay(bool shown);
    // The in-game menu's small buttons: how to play, the walkthrough, and the player's pause.
    void menuHelp();
    void menuHint();
    void pauseGame();
    void resumeGame();
    void closeTitleMenu();
    void coomonfunscalls();
    // The exit dialog: saves a running game first, then ends the application.
    void exitGame();

    // The rating page.
    void showRatingsPageNow() { rating_.showRatingsPageNow(); }

    // The walkthrough's button and the prompt's answer, by the names the game set-up and the back
    // key call them.
    void walk_fun() { walkthrough_.walk_fun(); }
    // The hint card: opened afresh by the unlocked walkthrough button, its parts shown one a tap.
    void showHint();
    void hintNext() { hintGuide_.next(); }
    void hintClose() { hintGuide_.close(); }
    HintGuide& hintGuide() { return hintGuide_; }
    const WinnabilityCheck& winnability() const { return *winnability_; }
    void playVideo() { walkthrough_.playVideo(); }

    // Input lock: `taker` holds it until it lets go or leaves the stage; input is free once no
    // taker holds it.
    void DisabledFunc(const Clip& taker);
    void EnabledFunc(const Clip& taker);

    // Sound
    void playSound(const std::string& name);
    void soundFun_new();
    void BgonFun();
    void toggleSound(Clip& toggle);
    // The music's or the effects' level, one step of 10 % up (+1) or down (-1), kept at once.
    void stepSoundLevel(int SoundLevels::*level, int steps);
    SoundLevels soundLevels() const { return levels_; }

    // Saved game
    void saveFun();
    void loadFun(const StoredGame& game);
    bool storedGameOffered();
    // The stored game as Continue takes it: every key checked, and refused if it can no longer be won.
    StoredGame storedGame() const;

    // The ad-break countdown starts, by the name the game calls it.
    void initAds() { adBreak_.initAds(); }
    // The escape has begun: the clock and the countdown stop, and the navigation, the menu and the
    // items no longer answer.
    void allremovedfuns();

    MyVar& record() { return services_.record; }
    const MyVar& record() const { return services_.record; }
    Rooms& rooms() { return rooms_; }
    TappableReveal& tappableReveal() { return tappableReveal_; }
    Inventory& inventory() { return inventory_; }
    PlayClock& playClock() { return playClock_; }
    AdBreak& adBreak() { return adBreak_; }
    Services& services() { return services_; }
    AdCalls& advertising() { return advertising_; }

    // The main view's own first steps: pointer shown, rate button armed, pickup counter reset.
    void mainViewSetup();
    // The view's frame as the last game frame, in the record and in the store's memory.
    void recordLastFrame(int frame);
    // The record changed in a way the player would hate to lose: saved shortly, changes coalesced.
    void progressChanged();
    static constexpr double kAutosaveDelayMs = 500;

    DeveloperHooks& developerTools() { return developerTools_; }

private:
    void bootEntry();
    void titleEntry();
    void instructionsEntry();
    // Tells the stage what the screen a tap on this one leads to draws.
    void readyNextScreen();
    void escapeEntry();
    void arm(Clip* c, PointerKind kind, const std::string& key, void (Ads::*handler)());
    void arm(const std::string& path, PointerKind kind, const std::string& key, void (Ads::*handler)());
    void setPanelY(const char* panel, double y);
    bool closeTopPanel();
    bool closeInnerPart();
    bool openGameMenu();
    // Both timers of a game stop: Home, the escape and the escape screen.
    void stopGameTimers();
    void watchNetwork();
    void armNetworkWatch();
    void disarmNetworkWatch();

    Services& services_;
    InventoryLink inventoryLink_{*this, services_.stage};
    Inventory inventory_{inventoryLink_};
    RoomLink roomLink_{*this};
    Rooms rooms_{roomLink_, services_.record, inventory_};
    PuzzleLink puzzleLink_{*this, services_.stage, services_.record, inventory_, rooms_};
    Locks locks_{puzzleLink_};
    Minigames minigames_{puzzleLink_};
    AdvertisingLink advertisingLink_{*this, walkthrough_};  // holds the walkthrough built below; calls it only in play
    Advertising advertising_{services_.ads, advertisingLink_};
    ClockHost clockHost_{*this, services_.stage, *this, services_.record};
    PlayClock playClock_{clockHost_};
    AdBreak adBreak_{clockHost_, advertising_};
    WalkthroughLink walkthroughLink_{*this};
    Walkthrough walkthrough_{walkthroughLink_, services_.record, advertising_};
    DeveloperTools developerTools_{*this};
    HintGuide hintGuide_{*this};
    TappableReveal tappableReveal_{rooms_};
    Rating rating_{services_.rating, services_.log};
    void applyStoredLevels();

    bool autosaveDue_ = false;
    SoundLevels levels_;
    TimerId networkPoll_ = 0;
    std::optional<WinnabilityCheck> winnability_;  // built with the art, before the first frame
};

}  // namespace lv
