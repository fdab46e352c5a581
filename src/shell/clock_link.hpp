#pragma once
// What the play clock and the ad-break countdown may ask of the main object: they are built with
// this link instead of the whole object.
#include "services/clock_host.hpp"

namespace lv {

class Ads;

class ClockLink final : public ClockHost {
public:
    explicit ClockLink(Ads& ads) : ads_(ads) {}
    Clip& mainClip() override;
    Stage& stage() override;
    AdsFields& fields() override;

private:
    Ads& ads_;
};

}  // namespace lv
