/*
 * One link serves both PlayClock and AdBreak, so they share the same live fields.
 */
#include "shell/clock_link.hpp"

#include "shell/ads.hpp"

namespace lv {

Clip& ClockLink::mainClip() { return ads_; }
Stage& ClockLink::stage() { return ads_.services().stage; }
AdsFields& ClockLink::fields() { return ads_; }

}  // namespace lv
