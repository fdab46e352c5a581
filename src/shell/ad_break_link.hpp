#pragma once
// What the ad-break countdown may ask of the main object: it is built with this link instead of the whole object.
#include "services/ad_break_host.hpp"

namespace lv {

class Ads;

class AdBreakLink final : public AdBreakHost {
public:
    explicit AdBreakLink(Ads& ads) : ads_(ads) {}
    Clip& mainClip() override;
    Stage& stage() override;
    AdsFields& fields() override;

private:
    Ads& ads_;
};

}  // namespace lv
