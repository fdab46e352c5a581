/*
 * Plays an ad network from one slot per format and at most one full-screen ad. A request marks its
 * slot as loading, advance() counts the latency down, and finishLoad() either reports a failure or
 * makes the ad available. Events go to the listener, which may call straight back in, so state is
 * settled before an event is sent. The separate change listener tells whoever draws the ads or
 * drives the clock to look again. Loads are refused until init() has run on a supported
 * configuration.
 */
#include "services/simulated_ad_service.hpp"

#include <algorithm>

#include "engine/stage.hpp"

namespace lv {
namespace {

// Also the order in which loads are answered within one step.
constexpr std::array<AdFormat, 3> kFormats{AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded};
constexpr int kStandardBannerWidth = 320;

struct Size {
    int width, height;
};

Size sizeOf(AdFormat format, BannerSize banner) {
    if (format != AdFormat::Banner) return {static_cast<int>(Stage::kWidth), static_cast<int>(Stage::kHeight)};
    const int width = banner == BannerSize::Standard ? kStandardBannerWidth : static_cast<int>(Stage::kWidth);
    return {width, static_cast<int>(Stage::kBannerHeight)};
}

AdEvent eventOf(AdEvent::Kind kind, AdFormat format) {
    AdEvent e;
    e.kind = kind;
    e.format = format;
    return e;
}

}  // namespace

// The seed is read from the member, as the parameter has been moved from; config_ is declared
// before random_, so it is ready by then.
SimulatedAdService::SimulatedAdService(SimulatedAdConfig config, PageOpener& pages, std::string publisherPage)
    : config_(std::move(config)), pages_(pages), publisherPage_(std::move(publisherPage)), random_(config_.seed) {}

void SimulatedAdService::init(const std::string& bannerUnit) {
    if (!config_.supported) return;
    initialised_ = true;
    bannerUnit_ = bannerUnit;
}

void SimulatedAdService::requestBanner(BannerSize size) {
    if (!initialised_) return;
    // The newest request wins: a load under way is started over for the new size.
    bannerRequested_ = size;
    // Clears the loading flag, which would make startLoad() refuse. The banner already on screen
    // stays until the new one arrives.
    slot(AdFormat::Banner) = {};
    startLoad(AdFormat::Banner);
}

void SimulatedAdService::destroyBanner() {
    bannerRequested_ = bannerShown_ = BannerSize::None;
    // A banner load under way is dropped without an event.
    slot(AdFormat::Banner) = {};
    changed();
}

bool SimulatedAdService::loadInterstitial(bool showWhenLoaded) {
    if (!startLoad(AdFormat::Interstitial)) return false;
    // Set after startLoad(), which overwrites the whole slot.
    slot(AdFormat::Interstitial).showWhenLoaded = showWhenLoaded;
    return true;
}

bool SimulatedAdService::startLoad(AdFormat format) {
    Slot& s = slot(format);
    if (!initialised_ || s.loading) return false;
    s = {true, false, false, config_.latencyMs};  // a load fetches a new ad; one loaded before is dropped
    changed();
    return true;
}

bool SimulatedAdService::fills() {
    switch (config_.fill) {
    case AdFill::Always: return true;
    case AdFill::Never: return false;
    // The draw is at least 0 and below 1, so a rate of 1 always fills and a rate of 0 never does.
    case AdFill::Random: return nextRandom() < config_.fillRate;
    }
    return false;
}

void SimulatedAdService::finishLoad(AdFormat format) {
    Slot& s = slot(format);
    const bool show = s.showWhenLoaded;
    // Emptied before any event goes out, so a listener told of a failure can ask again at once
    // without being refused as still loading.
    s = {};
    if (!fills()) {
        AdEvent failed = eventOf(AdEvent::Kind::FailedToLoad, format);
        failed.reason = config_.failureReason;
        emit(failed);
        return;
    }
    if (format == AdFormat::Banner)
        bannerShown_ = bannerRequested_;
    else
        s.ready = true;
    const Size size = sizeOf(format, bannerShown_);
    AdEvent received = eventOf(AdEvent::Kind::Received, format);
    received.width = size.width;
    received.height = size.height;
    emit(received);
    // If another full-screen ad is on, this does nothing and the interstitial stays ready.
    if (format == AdFormat::Interstitial && show) showInterstitial();
}

void SimulatedAdService::showInterstitial() {
    if (showing_ || !interstitialReady()) return;
    slot(AdFormat::Interstitial) = {};  // an ad is shown once
    showing_ = AdFormat::Interstitial;
    shownMs_ = 0;
    emit(eventOf(AdEvent::Kind::ScreenPresented, AdFormat::Interstitial));
    changed();
}

void SimulatedAdService::showRewarded() {
    if (showing_ || !rewardedReady()) return;
    slot(AdFormat::Rewarded) = {};
    showing_ = AdFormat::Rewarded;
    shownMs_ = 0;
    // Reset for each video; until it is set again, busy() counts the video as running and screen()
    // shows no close button.
    rewardEarned_ = false;
    emit(eventOf(AdEvent::Kind::RewardedOpened, AdFormat::Rewarded));
    emit(eventOf(AdEvent::Kind::RewardedStarted, AdFormat::Rewarded));
    changed();
}

void SimulatedAdService::close() {
    if (!showing_) return;
    const AdFormat format = *showing_;
    // Cleared before the event, so the listener finds no full-screen ad in the way. A video closed
    // early reports rewarded as false.
    showing_.reset();
    changed();
    if (format == AdFormat::Interstitial) return emit(eventOf(AdEvent::Kind::ScreenDismissed, format));
    AdEvent closed = eventOf(AdEvent::Kind::RewardedClosed, format);
    closed.rewarded = rewardEarned_;
    emit(closed);
}

void SimulatedAdService::clickThrough() {
    if (!showing_ && bannerShown_ == BannerSize::None) return;
    pages_.open(publisherPage_);
    // With no full-screen ad showing, the tap must have been on the banner.
    emit(eventOf(AdEvent::Kind::LeftApplication, showing_.value_or(AdFormat::Banner)));
}

bool SimulatedAdService::busy() const {
    const bool loading = std::any_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.loading; });
    // A rewarded video that has ended waits for the player, not for time.
    const bool running = showing_ && (*showing_ == AdFormat::Interstitial || !rewardEarned_);
    return loading || running;
}

// Derives the view from the time shown. With the default timings, a video at 1250 ms has progress
// 0.25 and 3750 ms left. A length of zero counts as complete, which avoids dividing by zero.
AdScreen SimulatedAdService::screen() const {
    AdScreen s{bannerShown_, showing_};
    if (showing_ == AdFormat::Interstitial) {
        s.closeShown = shownMs_ >= config_.interstitialCloseMs;
        s.msLeft = std::max(config_.interstitialCloseMs - shownMs_, 0.0);
    } else if (showing_ == AdFormat::Rewarded) {
        s.closeShown = rewardEarned_;
        s.progress = config_.rewardedMs > 0 ? std::min(shownMs_ / config_.rewardedMs, 1.0) : 1.0;
        s.msLeft = std::max(config_.rewardedMs - shownMs_, 0.0);
    }
    return s;
}

// Time left over after a load is answered is not carried on. With 600 ms of latency and steps of
// 250, the answer comes in the third step, at 750 ms.
void SimulatedAdService::advance(double ms) {
    ms = std::max(ms, 0.0);
    // Only the loads under way before this step get its time: one asked for from an event on the
    // way (the next interstitial after a dismissed one) starts with its full latency.
    std::array<bool, 3> wasLoading{};
    for (AdFormat format : kFormats) wasLoading[static_cast<std::size_t>(format)] = slot(format).loading;
    // The full-screen ad goes first, so one shown from a load answered below keeps its full time.
    if (showing_) runFullScreen(ms);
    for (AdFormat format : kFormats) {
        Slot& s = slot(format);
        // Loading is checked again because an event earlier in this step may have dropped the
        // load.
        if (!s.loading || !wasLoading[static_cast<std::size_t>(format)]) continue;
        s.msLeft -= ms;
        if (s.msLeft <= 0.0) finishLoad(format);
    }
    changed();
}

// An interstitial closes itself when its time is up. A video grants its reward once and stays on
// screen until close() is called.
void SimulatedAdService::runFullScreen(double ms) {
    shownMs_ += ms;
    if (*showing_ == AdFormat::Interstitial) {
        if (shownMs_ >= config_.interstitialAutoCloseMs) close();
    } else if (!rewardEarned_ && shownMs_ >= config_.rewardedMs) {
        rewardEarned_ = true;
        emit(eventOf(AdEvent::Kind::RewardGranted, AdFormat::Rewarded));
    }
}

void SimulatedAdService::emit(AdEvent event) {
    // A copy, so a listener may replace itself from inside the call.
    const Listener listener = listener_;
    if (listener) listener(event);
}

void SimulatedAdService::changed() const {
    if (changeListener_) changeListener_();
}

// splitmix64: tiny, and the same on every standard library, unlike std::uniform_real_distribution.
double SimulatedAdService::nextRandom() {
    // The state moves by a fixed step and wraps as unsigned arithmetic allows; the mixing below
    // works on a copy.
    std::uint64_t z = (random_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them to at least 0 and
    // below 1.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

}  // namespace lv
