#pragma once
// What the game's advertising may ask of the main object, and nothing more.
#include "services/advertising_host.hpp"

namespace lv {

class Ads;
class Walkthrough;

class AdvertisingLink final : public AdvertisingHost {
public:
    AdvertisingLink(Ads& ads, Walkthrough& walkthrough) : ads_(ads), walkthrough_(walkthrough) {}
    bool gamePlayed() const override;
    bool walkthroughUnlocked() const override;
    void rewardedVideoClosed() override;
    Log& log() override;

private:
    Ads& ads_;
    Walkthrough& walkthrough_;
};

}  // namespace lv
