/*
 * Passes each request straight to the main object and keeps no state itself.
 */
#include "shell/play_clock_link.hpp"

#include "shell/ads.hpp"

namespace lv {

Clip& PlayClockLink::mainClip() { return ads_; }
Stage& PlayClockLink::stage() { return ads_.services().stage; }
AdsFields& PlayClockLink::fields() { return ads_; }

}  // namespace lv
