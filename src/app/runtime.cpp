/*
 * Builds the game from a setup, owns its parts and passes time and events on to them. Boot loads
 * the settings and the art catalogue, picks real or recorded devices, opens the stores under one
 * folder lock, then builds the main object and the overlays above it. Later parts hold references
 * or bare pointers to earlier ones, so the order of construction matters. A failed step returns
 * null with the error filled in. Once booted, the clock goes to the stage, while lifecycle events
 * and the back key go to the main object.
 */
#include "app/runtime.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/page_opener.hpp"
#include "engine/sound_recorder.hpp"
#include "engine/store.hpp"
#include "platform/device_sdl.hpp"
#include "platform/file_store.hpp"
#include "platform/folder_lock.hpp"
#include "platform/getifaddrs_source.hpp"
#include "platform/save_failure.hpp"
#include "platform/sdl_log.hpp"
#include "platform/sdl_page_opener.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/text_renderer.hpp"
#include "services/ad_overlay.hpp"
#include "services/simulated_ad_service.hpp"
#include "services/ad_ticker.hpp"
#include "services/rating_overlay.hpp"
#include "services/simulated_rating_service.hpp"
#include "shell/ads.hpp"
#include "shell/save_notice.hpp"
#include "shell/services.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {
constexpr const char* kStoreName = "Larkvane";
constexpr const char* kRatingStoreName = "LarkvaneRating";
constexpr const char* kPreferencesStoreName = "LarkvaneSettings";
constexpr const char* kLockFileName = "Larkvane.lock";

// Picture alpha for hit tests comes from the picture store's 1x masks.
class StoreAlpha final : public PictureAlpha {
public:
    explicit StoreAlpha(PictureStore& store) : store_(store) {}
    bool opaqueAt(const std::string& picture, double x, double y) const override {
        return store_.opaqueAt(picture, x, y);
    }

private:
    PictureStore& store_;
};

// A chosen folder that cannot be made is logged but still returned, so the run never moves its
// saves to another place unasked. Only an empty choice leads to SDL's preference folder, or to the
// current folder when SDL has none.
std::string saveFolder(const std::string& chosen) {
    if (!chosen.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(chosen, ec);
        if (ec) SDL_Log("Cannot make the save folder %s: %s", chosen.c_str(), ec.message().c_str());
        return chosen;
    }
    char* pref = SDL_GetPrefPath("Larkvane", "Larkvane");
    if (!pref) {
        SDL_Log("No save folder: %s; saving in the current folder", SDL_GetError());
        return ".";
    }
    std::string dir(pref);
    SDL_free(pref);
    // SDL ends the path with a separator; it is dropped so that both branches give a folder name
    // in the same form.
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
}

// A run writes its folder only while it holds the folder's lock: a second copy on the same saved
// game reads it and plays, but never writes over the first copy's saves.
std::optional<std::string> whySavesAreRefused(const FolderLock& lock) {
    // An empty result permits writing; a text is the reason handed to the stores. Failed leaves
    // the switch for the refusal below it, so writing is permitted in the Held state alone.
    switch (lock.state()) {
    case FolderLock::State::Held: return std::nullopt;
    case FolderLock::State::HeldElsewhere:
        SDL_Log("Store: another copy of the game holds %s; this one saves nothing", lock.path().c_str());
        return "Larkvane is already running with this saved game";
    case FolderLock::State::Failed: break;
    }
    SDL_Log("Store: cannot lock %s: %s; this run saves nothing", lock.path().c_str(),
            std::system_category().message(lock.errorCode()).c_str());
    return saveFailureReason(lock.errorCode());
}
}  // namespace

class Runtime::CatalogSource final : public SymbolSource {
public:
    explicit CatalogSource(const ArtCatalog& c) : catalog_(c) {}
    const SymbolDef* symbol(const std::string& name) const override { return catalog_.symbol(name); }
    const PictureInfo* picture(const std::string& name) const override { return catalog_.picture(name); }

private:
    const ArtCatalog& catalog_;
};

// The error pointer must not be null, because some failures below write through it directly. On an
// early return the half-built runtime is destroyed with its unique_ptr.
std::unique_ptr<Runtime> Runtime::boot(const RuntimeSetup& setup, std::string* error) {
    std::unique_ptr<Runtime> rt(new Runtime());
    rt->setup_ = setup;
    if (!loadConfig(setup.configFile, setup.artDir + "/pages", &rt->config_, error)) return nullptr;

    auto catalog = ArtCatalog::load(setup.artDir, error);
    if (!catalog) return nullptr;
    // The catalogue moves to the heap before anything refers to it, because CatalogSource keeps a
    // reference that needs a fixed address.
    rt->catalog_ = std::make_unique<ArtCatalog>(std::move(*catalog));
    // Tested early, so that a wrong art folder is reported by its path and not later as a main
    // object that cannot be built.
    if (!rt->catalog_->symbol(Ads::kSymbol)) {
        *error = setup.artDir + ": no symbol '" + Ads::kSymbol + "'";
        return nullptr;
    }
    rt->source_ = std::make_unique<CatalogSource>(*rt->catalog_);
    rt->library_ = std::make_unique<SymbolLibrary>(rt->source_.get());
    rt->pictures_ = std::make_unique<PictureStore>(setup.artDir, *rt->catalog_, setup.outputScale);
    // Text is measured with the font it is drawn in, from the first entry script on.
    rt->text_ = std::make_unique<TextRenderer>();
    rt->stage_.setTextMeasure(rt->text_.get());

    if (setup.headless) {
        // A fixed, connected network keeps scripted runs repeatable.
        rt->fakeNetwork_ = std::make_unique<FakeNetworkSource>(std::vector<NetworkInterface>{{"eth0", true}});
        // The device is given the network source by reference, so the source is made first in both
        // branches.
        rt->device_ = std::make_unique<SdlDevice>(*rt->fakeNetwork_);
        rt->sound_ = std::make_unique<RecordingSound>();
        rt->pages_ = std::make_unique<RecordingPageOpener>();
    } else {
        rt->network_ = std::make_unique<GetifaddrsSource>();
        rt->device_ = std::make_unique<SdlDevice>(*rt->network_);
        if (setup.mute) {
            rt->sound_ = std::make_unique<RecordingSound>();
        } else {
            auto mixer = std::make_unique<MixerSound>();
            // A second, non-owning pointer, taken before the move empties the local one. It stays
            // null in headless and muted runs, which is what afterFirstFrame tests.
            rt->mixer_ = mixer.get();
            rt->sound_ = std::move(mixer);
        }
        rt->pages_ = std::make_unique<SdlPageOpener>();
    }
    const std::string folder = saveFolder(setup.saveDir);
    rt->folderLock_ = std::make_unique<FolderLock>(folder, kLockFileName);
    // The lock is tried before any store is made, and the one answer goes to each file store, so
    // they all write or none does.
    const std::optional<std::string> refused = whySavesAreRefused(*rt->folderLock_);
    rt->store_ = std::make_unique<FileStore>(folder, kStoreName, setup.afterSave, refused);
    rt->ads_ = std::make_unique<SimulatedAdService>(rt->config_.ads, *rt->pages_, rt->config_.publisherPage);
    // Needs the device, the page opener and the settings, and must come before the services are
    // put together, as they take the rating service too.
    rt->openRating(folder, refused);
    rt->preferences_ = std::make_unique<FileStore>(folder, kPreferencesStoreName, setup.afterSave, refused);
    // Dereferences the parts made above, so a new service has to be built before this point.
    rt->services_.reset(new Services{rt->stage_, *rt->store_, *rt->preferences_, *rt->sound_, *rt->device_, *rt->pages_,
                                     *rt->ads_, *rt->rating_, rt->config_, rt->log_, rt->record_});

    rt->alpha_ = std::make_unique<StoreAlpha>(*rt->pictures_);
    rt->stage_.setPictureAlpha(rt->alpha_.get());
    rt->game_ = Ads::create(*rt->library_, *rt->services_);
    if (!rt->game_) {
        *error = "cannot build the main object";
        return nullptr;
    }
    rt->stage_.setRoot(rt->game_);
    rt->addOverlays();
    return rt;
}

// A headless run keeps the prompt's counts in memory, so they start empty each time and no rating
// file is written. The saves and preferences still use files there.
void Runtime::openRating(const std::string& folder, const std::optional<std::string>& noWritesBecause) {
    // The prompt's counts outlive saves and new games, so they keep a store of their own.
    if (setup_.headless)
        ratingStore_ = std::make_unique<MemoryStore>();
    else
        ratingStore_ = std::make_unique<FileStore>(folder, kRatingStoreName, setup_.afterSave, noWritesBecause);
    Device* device = device_.get();
    rating_ = std::make_unique<SimulatedRatingService>(RatingPlatform{
        *ratingStore_, *pages_, config_.ratingPage,
        [device] {
            const auto interfaces = device->networkInterfaces();
            // One active interface is enough to count as online; an empty list counts as offline.
            return std::any_of(interfaces.begin(), interfaces.end(), [](const NetworkInterface& i) { return i.active; });
        },
        [] {
            using Days = std::chrono::duration<std::int64_t, std::ratio<86400>>;
            // Whole days since the clock's epoch, with the rest cut off: 90000 seconds make day 1.
            // This is the real date, so advancing the game's clock does not change it.
            return std::chrono::duration_cast<Days>(std::chrono::system_clock::now().time_since_epoch()).count();
        }});
}

// The ads and the rating prompt are drawn over every screen, in the tier the game's input lock
// does not reach; the ads above the prompt, as a phone's would be.
void Runtime::addOverlays() {
    SimulatedRatingService* rating = rating_.get();
    // A factory is registered because the overlay's constructor needs the service, and it must be
    // known before the create call that looks it up by symbol.
    library_->registerFactory(RatingOverlay::kSymbol, [rating] { return std::make_shared<RatingOverlay>(*rating); });
    if (auto prompt = std::dynamic_pointer_cast<RatingOverlay>(library_->create(RatingOverlay::kSymbol))) {
        prompt->setName(RatingOverlay::kName);
        stage_.overlay()->addChild(prompt);
        RatingOverlay* p = prompt.get();
        // The listener holds a bare pointer, so the prompt has to stay alive as long as the
        // service can report a change. The sync after it sets the first state, since the listener
        // hears later changes only.
        rating_->setChangeListener([p] { p->sync(); });
        p->sync();
    }
    SimulatedAdService* adService = ads_.get();
    library_->registerFactory(AdOverlay::kSymbol, [adService] { return std::make_shared<AdOverlay>(*adService); });
    if (auto overlay = std::dynamic_pointer_cast<AdOverlay>(library_->create(AdOverlay::kSymbol))) {
        overlay->setName(AdOverlay::kName);
        // Later children are drawn above earlier ones, so the order of the three addChild calls
        // here sets the layers: prompt, ads, notice.
        stage_.overlay()->addChild(overlay);
        AdOverlay* o = overlay.get();
        // The simulated ads run on the game's clock, like every other timer.
        adTicker_ = std::make_unique<AdTicker>(*adService, stage_, [o] { o->sync(); });
    }
    // Above the ads too: what the player is told about their progress is never hidden.
    library_->registerSymbol<SaveNotice>(SaveNotice::kSymbol);
    if (auto notice = std::dynamic_pointer_cast<SaveNotice>(library_->create(SaveNotice::kSymbol))) {
        notice->setName(SaveNotice::kName);
        stage_.overlay()->addChild(notice);
        SaveNotice* n = notice.get();
        // The notice must exist before the listener is set. Problems of the main store are shown
        // through it; the preferences and rating stores are not connected here.
        store_->setProblemListener([n](const std::string& reason) { n->show(reason); });
    }
}

Runtime::~Runtime() {
    // Detaches the game from the stage while the services, stores and devices still exist, since
    // members are destroyed only after this body ends.
    stage_.setRoot(nullptr);
}

Device& Runtime::device() { return *device_; }

// Simulated ads move with this call as well, because their ticker was built on the same stage.
void Runtime::advance(double ms) { stage_.advance(ms); }

void Runtime::lifecycle(LifecycleEvent event) { game_->lifecycle(event); }

bool Runtime::back() { return game_->backKey(); }

void Runtime::afterFirstFrame() {
    if (mixer_) mixer_->prepare();
}

bool Runtime::quitRequested() { return device_->exitRequested(); }

// Closing sends the same event as going to the background, so whatever the game does on leaving is
// done in both cases.
void Runtime::shutdown() { game_->lifecycle(LifecycleEvent::Deactivate); }

}  // namespace lv
