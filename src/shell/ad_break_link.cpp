/*
 * Hands out the one main object as both clip and fields, plus its stage.
 */
#include "shell/ad_break_link.hpp"

#include "shell/ads.hpp"

namespace lv {

Clip& AdBreakLink::mainClip() { return ads_; }
Stage& AdBreakLink::stage() { return ads_.services().stage; }
AdsFields& AdBreakLink::fields() { return ads_; }

}  // namespace lv
