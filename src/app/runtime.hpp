#pragma once
// Everything one run of the game needs, window or not: the art, the stage, the services and the
// main game object. The window loop and the headless harness both drive a Runtime.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/config.hpp"
#include "engine/art_catalog.hpp"
#include "engine/device.hpp"
#include "engine/network.hpp"
#include "engine/stage.hpp"
#include "engine/symbol_library.hpp"
#include "platform/picture_store.hpp"
#include "platform/sdl_log.hpp"
#include "state/my_var.hpp"

namespace lv {

class Ads;
class FileStore;
class FolderLock;
class SoundService;
class MixerSound;
class PageOpener;
class SimulatedAdService;
class AdTicker;
class SimulatedRatingService;
class Store;
class TextRenderer;
struct Services;

struct RuntimeSetup {
    std::string artDir;      // the built art (manifest, symbols, pictures, pages)
    std::string saveDir;     // empty: the platform's preference folder
    std::string configFile;  // empty: defaults
    bool headless = false;   // recorded sound and pages, a fixed network
    bool mute = false;
    double outputScale = 1;  // output pixels per design unit, picks the picture density
    std::function<void()> afterSave;  // a browser copies the save folder to lasting storage
};

class Runtime {
public:
    // Loads and checks the art, opens the store and the services and boots the main object.
    // On failure returns null with the reason in *error ("<file>: <reason>" for art problems).
    static std::unique_ptr<Runtime> boot(const RuntimeSetup& setup, std::string* error);
    ~Runtime();

    Stage& stage() { return stage_; }
    Ads& game() { return *game_; }
    MyVar& record() { return record_; }
    const SymbolLibrary& library() const { return *library_; }
    PictureStore& pictures() { return *pictures_; }
    TextRenderer& text() { return *text_; }
    Device& device();
    SimulatedAdService& ads() { return *ads_; }
    SimulatedRatingService& rating() { return *rating_; }
    SoundService& sound() { return *sound_; }
    PageOpener& pages() { return *pages_; }
    FakeNetworkSource* fakeNetwork() { return fakeNetwork_.get(); }  // headless runs only

    // Lets ms of virtual time pass for everything the clock drives.
    void advance(double ms);
    void lifecycle(LifecycleEvent event);
    // The back key or gesture; false when it had nothing to close or open, so a page may go back.
    bool back();
    // What may wait until the first frame is on screen: making the sounds.
    void afterFirstFrame();
    bool quitRequested();
    // Saves what must survive a closing window or a SIGTERM.
    void shutdown();

private:
    Runtime() = default;
    class CatalogSource;
    void openRating(const std::string& folder, const std::optional<std::string>& noWritesBecause);
    void addOverlays();

    RuntimeSetup setup_;
    Config config_;
    std::unique_ptr<ArtCatalog> catalog_;
    std::unique_ptr<CatalogSource> source_;
    std::unique_ptr<SymbolLibrary> library_;
    std::unique_ptr<PictureStore> pictures_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<NetworkSource> network_;
    std::unique_ptr<FakeNetworkSource> fakeNetwork_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<FolderLock> folderLock_;  // held for the whole run, released only by the process's end or the runtime's
    std::unique_ptr<FileStore> store_;
    std::unique_ptr<FileStore> preferences_;
    std::unique_ptr<SoundService> sound_;
    MixerSound* mixer_ = nullptr;  // sound_, when it plays through the device
    std::unique_ptr<PageOpener> pages_;
    std::unique_ptr<SimulatedAdService> ads_;
    std::unique_ptr<Store> ratingStore_;
    std::unique_ptr<SimulatedRatingService> rating_;
    std::unique_ptr<AdTicker> adTicker_;
    SdlLog log_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<PictureAlpha> alpha_;
    Stage stage_;
    MyVar record_;  // the one progress record; the main object and its parts are handed it
    std::shared_ptr<Ads> game_;
};

}  // namespace lv
