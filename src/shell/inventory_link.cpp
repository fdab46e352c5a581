#include "shell/inventory_link.hpp"

#include "shell/ads.hpp"

namespace lv {

InventoryLink::InventoryLink(Ads& ads, Stage& stage) : InventoryHost(ads, stage, ads, ads.record()), ads_(ads) {}
void InventoryLink::playSound(const std::string& name) { ads_.playSound(name); }
void InventoryLink::progressChanged() { ads_.progressChanged(); }

}  // namespace lv
