#include "shell/inventory_link.hpp"

#include "shell/ads.hpp"

namespace lv {

Clip& InventoryLink::mainClip() { return ads_; }
Stage& InventoryLink::stage() { return ads_.services().stage; }
AdsFields& InventoryLink::fields() { return ads_; }
void InventoryLink::playSound(const std::string& name) { ads_.playSound(name); }
void InventoryLink::DisabledFunc(const Clip& taker) { ads_.DisabledFunc(taker); }
void InventoryLink::EnabledFunc(const Clip& taker) { ads_.EnabledFunc(taker); }
void InventoryLink::progressChanged() { ads_.progressChanged(); }

}  // namespace lv
