#include "services/ad_service.hpp"

#include <algorithm>

namespace lv {
namespace {

constexpr std::array<AdFormat, 3> kFormats{AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded};

}  // namespace

SimulatedAdService::SimulatedAdService(SimulatedAdConfig config) : config_(config), random_(config.seed) {}

void SimulatedAdService::init(const std::string& bannerUnit) {
    initialised_ = true;
    bannerUnit_ = bannerUnit;
}

void SimulatedAdService::showBanner() {
    if (!initialised_) return;
    bannerWanted_ = true;
    if (slot(AdFormat::Banner) == Load::Ready)
        revealBanner();
    else
        startLoad(AdFormat::Banner);
    changed();
}

void SimulatedAdService::hideBanner() {
    bannerWanted_ = false;
    bannerVisible_ = false;
    changed();
}

void SimulatedAdService::destroyBanner() {
    hideBanner();
    slot(AdFormat::Banner) = Load::None;
}

bool SimulatedAdService::busy() const {
    return showing_ || std::find(loads_.begin(), loads_.end(), Load::Loading) != loads_.end();
}

void SimulatedAdService::changed() const {
    if (changeListener_) changeListener_();
}

void SimulatedAdService::advance(double ms) {
    ms = std::max(ms, 0.0);
    // The countdown goes first, so an ad shown from a load callback below keeps its full time.
    if (showing_) {
        timeLeftMs_ = std::max(timeLeftMs_ - ms, 0.0);
        if (*showing_ == AdFormat::Rewarded && timeLeftMs_ == 0.0 && !rewardEarned_) {
            rewardEarned_ = true;
            emit(AdEvent::Kind::RewardGranted, AdFormat::Rewarded);
        }
    }
    for (AdFormat format : kFormats) {
        if (slot(format) != Load::Loading) continue;
        double& left = loadLeftMs_[static_cast<std::size_t>(format)];
        left -= ms;
        if (left <= 0.0) finishLoad(format);
    }
}

void SimulatedAdService::closeCurrent() {
    if (!showing_) return;
    const AdFormat format = *showing_;
    showing_.reset();
    timeLeftMs_ = 0;
    emit(AdEvent::Kind::Closed, format);
    changed();
}

void SimulatedAdService::startLoad(AdFormat format) {
    if (!initialised_ || slot(format) != Load::None) return;
    slot(format) = Load::Loading;
    loadLeftMs_[static_cast<std::size_t>(format)] = config_.latencyMs;
    changed();
}

void SimulatedAdService::finishLoad(AdFormat format) {
    const bool filled = !config_.forceFailure && nextRandom() < config_.fillRate;
    if (!filled) {
        slot(format) = Load::None;  // the game may ask again
        emit(AdEvent::Kind::FailedToLoad, format, config_.forceFailure ? "forced failure" : "no fill");
        return;
    }
    slot(format) = Load::Ready;
    emit(AdEvent::Kind::Loaded, format);
    // The listener may have hidden or dropped the banner in the meantime.
    if (format == AdFormat::Banner && bannerWanted_ && slot(format) == Load::Ready) revealBanner();
}

void SimulatedAdService::revealBanner() {
    if (bannerVisible_) return;
    bannerVisible_ = true;
    emit(AdEvent::Kind::Shown, AdFormat::Banner);
}

bool SimulatedAdService::showFullScreen(AdFormat format, double lengthMs) {
    if (showing_ || slot(format) != Load::Ready) return false;
    slot(format) = Load::None;  // an ad is shown once; the next one is loaded anew
    showing_ = format;
    timeLeftMs_ = lengthMs;
    rewardEarned_ = false;
    emit(AdEvent::Kind::Shown, format);
    changed();
    return true;
}

void SimulatedAdService::emit(AdEvent::Kind kind, AdFormat format, std::string error) {
    // A copy, so a listener may replace itself from inside the call.
    const Listener listener = listener_;
    if (listener) listener(AdEvent{kind, format, std::move(error)});
}

// splitmix64: tiny, and the same on every standard library, unlike std::uniform_real_distribution.
double SimulatedAdService::nextRandom() {
    std::uint64_t z = (random_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

}  // namespace lv
