#include "app/runtime.hpp"

#include <SDL.h>

#include <filesystem>

#include "engine/page_opener.hpp"
#include "engine/sound_recorder.hpp"
#include "engine/store.hpp"
#include "platform/device_sdl.hpp"
#include "platform/file_store.hpp"
#include "platform/getifaddrs_source.hpp"
#include "platform/sdl_log.hpp"
#include "platform/sdl_page_opener.hpp"
#include "platform/sound_mixer.hpp"
#include "platform/text_renderer.hpp"
#include "services/ad_overlay.hpp"
#include "services/ad_service.hpp"
#include "services/ad_ticker.hpp"
#include "services/rating_service.hpp"
#include "shell/ads.hpp"
#include "shell/services.hpp"
#include "state/my_var.hpp"

namespace lv {

namespace {
constexpr const char* kStoreName = "Larkvane";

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
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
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

std::string defaultArtDir() {
    if (const char* env = SDL_getenv("LARKVANE_ART_DIR"); env && *env) return env;
    char* base = SDL_GetBasePath();
    std::string dir = base ? std::string(base) + "art" : "art";
    SDL_free(base);
    return dir;
}

std::unique_ptr<Runtime> Runtime::boot(const RuntimeSetup& setup, std::string* error) {
    std::unique_ptr<Runtime> rt(new Runtime());
    rt->setup_ = setup;
    MyVar::reset_fun();  // the record takes its start values as the process starts
    if (!loadConfig(setup.configFile, setup.artDir + "/pages", &rt->config_, error)) return nullptr;

    auto catalog = ArtCatalog::load(setup.artDir, error);
    if (!catalog) return nullptr;
    rt->catalog_ = std::make_unique<ArtCatalog>(std::move(*catalog));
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
            rt->mixer_ = mixer.get();
            rt->sound_ = std::move(mixer);
        }
        rt->pages_ = std::make_unique<SdlPageOpener>();
    }
    rt->store_ = std::make_unique<FileStore>(saveFolder(setup.saveDir), kStoreName, setup.afterSave);
    SimulatedAdConfig ads;
    ads.fillRate = rt->config_.ads.fill;
    ads.forceFailure = rt->config_.ads.failAll;
    ads.latencyMs = rt->config_.ads.latencyMs;
    ads.seed = rt->config_.ads.seed;
    rt->ads_ = std::make_unique<SimulatedAdService>(ads);
    rt->rating_ = std::make_unique<SimulatedRatingService>(*rt->pages_, rt->config_.ratingPage);
    rt->services_.reset(new Services{rt->stage_, *rt->store_, *rt->sound_, *rt->device_, *rt->pages_,
                                     *rt->ads_, *rt->rating_, rt->config_, rt->log_});

    rt->alpha_ = std::make_unique<StoreAlpha>(*rt->pictures_);
    rt->stage_.setPictureAlpha(rt->alpha_.get());
    rt->game_ = Ads::create(*rt->library_, *rt->services_);
    if (!rt->game_) {
        *error = "cannot build the main object";
        return nullptr;
    }
    rt->stage_.setRoot(rt->game_);
    // The ads are drawn over every screen, in the tier the game's input lock does not reach.
    SimulatedAdService* adService = rt->ads_.get();
    rt->library_->registerFactory(AdOverlay::kSymbol, [adService] { return std::make_shared<AdOverlay>(*adService); });
    if (auto overlay = std::dynamic_pointer_cast<AdOverlay>(rt->library_->create(AdOverlay::kSymbol))) {
        overlay->setName(AdOverlay::kName);
        rt->stage_.overlay()->addChild(overlay);
        AdOverlay* o = overlay.get();
        // The simulated ads run on the game's clock, like every other timer.
        rt->adTicker_ = std::make_unique<AdTicker>(*adService, rt->stage_, [o] { o->sync(); });
    }
    return rt;
}

Runtime::~Runtime() {
    stage_.setRoot(nullptr);
}

Device& Runtime::device() { return *device_; }

void Runtime::advance(double ms) { stage_.advance(ms); }

void Runtime::lifecycle(LifecycleEvent event) { game_->lifecycle(event); }

void Runtime::afterFirstFrame() {
    if (mixer_) mixer_->prepare();
}

bool Runtime::quitRequested() { return device_->exitRequested(); }

void Runtime::shutdown() { game_->lifecycle(LifecycleEvent::Deactivate); }

}  // namespace lv
