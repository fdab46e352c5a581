#pragma once
// What the game's advertising may ask of the main object, and nothing more.
#include "services/advertising_host.hpp"

namespace lv {

class Ads;

class AdvertisingLink final : public AdvertisingHost {
public:
    explicit AdvertisingLink(Ads& ads) : ads_(ads) {}
    bool gamePlayed() const override;
    bool walkthroughUnlocked() const override;
    void rewardedVideoClosed() override;
    Log& log() override;

private:
    Ads& ads_;
};

}  // namespace lv
