#pragma once
// The main game object: the outermost clip, whose twelve frames are the game's screens. It owns the
// rooms, the menus, the lifecycle and sound, and the state fields the save carries.
#include <memory>
#include <string>

#include "engine/clip.hpp"
#include "engine/device.hpp"
#include "engine/timers.hpp"
#include "rooms/room_host.hpp"
#include "rooms/rooms.hpp"
#include "shell/developer_hooks.hpp"
#include "shell/services.hpp"
#include "state/ads_fields.hpp"

namespace lv {

class SymbolLibrary;
struct StoredGame;

class Ads : public Clip, public AdsFields, public DeveloperHooks, public RoomHost {
public:
    static constexpr const char* kSymbol = "Ads";
    static constexpr int kBootFrame = 1;
    static constexpr double kHiddenPanelY = -700;
    static constexpr double kSplashMs = 4000;

    explicit Ads(Services& services);
    // Binds the game's behaviours to their symbols and builds the main object (scripts not yet run).
    static std::shared_ptr<Ads> create(SymbolLibrary& library, Services& services);
    // The main object a clip of the game belongs to, or null.
    static Ads* of(const Clip* c);

    void onFrame(int frame) override;

    // Lifecycle: the app in front or in the background, the back key, the network watch.
    void lifecycle(LifecycleEvent event);
    void handleDeactivate();
    void onResume();
    void handleKeys();
    void isConnectionOn();
    bool hasWifi = false, hasMobile = false;
    static constexpr double kPopUpDelayMs = 2000;
    static constexpr double kNetworkPollMs = 2000;

    // Screens and menus
    void askNewGame();
    void confirmNewGame();
    void keepSavedGame();
    void playNow1();
    void loadbtn_fun();
    void nxtpage();
    void playNow();
    void mg_btn();
    void menubtnFun();
    void menuTween();
    void menubtnFun1();
    void hm_fun();
    void inst_fun();
    void rateFun();
    void showInstructionsOverlay(bool shown);
    void closeTitleMenu();
    void coomonfunscalls() override;
    // The exit dialog: saves a running game first, then ends the application.
    void exitGame();

    // Input lock: one switch, the last call wins.
    void DisabledFunc();
    void EnabledFunc();

    // Sound
    void playSound(const std::string& name) override;
    void soundFun_new();
    void BgonFun();
    void toggleSound(Clip& toggle);

    // Saved game
    void saveFun();
    void loadFun(const StoredGame& game);
    bool storedGameOffered();

    Rooms& rooms() { return rooms_; }
    Services& services() { return services_; }

    // RoomHost
    Clip& mainClip() override { return *this; }
    void mainViewSetup() override;
    void recordLastFrame(int frame) override;
    void progressChanged() override;
    static constexpr double kAutosaveDelayMs = 500;

    // DeveloperHooks
    nlohmann::json state() const override;
    bool set(const std::string& key, const nlohmann::json& value, std::string* error) override;
    bool give(int item, std::string* error) override;

private:
    void bootEntry();
    void titleEntry();
    void instructionsEntry();
    void escapeEntry();
    void arm(Clip* c, PointerKind kind, const std::string& key, void (Ads::*handler)());
    void arm(const std::string& path, PointerKind kind, const std::string& key, void (Ads::*handler)());
    void setPanelY(const char* panel, double y);
    void watchNetwork();
    void armNetworkWatch();
    void disarmNetworkWatch();

    Services& services_;
    Rooms rooms_;
    bool autosaveDue_ = false;
    TimerId networkPoll_ = 0;
};

}  // namespace lv
