#pragma once
// What the inventory may ask of the main object: it is built with this link instead of the whole object.
#include "inventory/inventory_host.hpp"

namespace lv {

class Ads;

class InventoryLink final : public InventoryHost {
public:
    InventoryLink(Ads& ads, Stage& stage);
    void playSound(const std::string& name) override;
    std::string itemName(int n) const override;
    void progressChanged() override;

private:
    Ads& ads_;
};

}  // namespace lv
