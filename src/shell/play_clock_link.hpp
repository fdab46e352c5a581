#pragma once
// What the play clock may ask of the main object: it is built with this link instead of the whole object.
#include "services/play_clock_host.hpp"

namespace lv {

class Ads;

class PlayClockLink final : public PlayClockHost {
public:
    explicit PlayClockLink(Ads& ads) : ads_(ads) {}
    Clip& mainClip() override;
    Stage& stage() override;
    AdsFields& fields() override;

private:
    Ads& ads_;
};

}  // namespace lv
