/*
 * Passes the inventory's requests on to the main object, except for item names, which come from
 * the catalogue; a number the catalogue does not know gives an empty name.
 */
#include "shell/inventory_link.hpp"

#include "puzzles/framework/catalogue_items.hpp"
#include "shell/ads.hpp"

namespace lv {

InventoryLink::InventoryLink(Ads& ads, Stage& stage) : InventoryHost(ads, stage, ads, ads.record()), ads_(ads) {}
void InventoryLink::playSound(const std::string& name) { ads_.playSound(name); }
std::string InventoryLink::itemName(int n) const {
    const catalogue::Item* item = catalogue::item(n);
    return item ? std::string(item->shown) : std::string();
}
void InventoryLink::progressChanged() { ads_.progressChanged(); }

}  // namespace lv
