#pragma once
// What the inventory may ask of the main object: it is built with this link instead of the whole object.
#include "inventory/inventory_host.hpp"

namespace lv {

class Ads;

class InventoryLink final : public InventoryHost {
public:
    explicit InventoryLink(Ads& ads) : ads_(ads) {}
    Clip& mainClip() override;
    Stage& stage() override;
    AdsFields& fields() override;
    void playSound(const std::string& name) override;
    void DisabledFunc(const Clip& taker) override;
    void EnabledFunc(const Clip& taker) override;
    void progressChanged() override;

private:
    Ads& ads_;
};

}  // namespace lv
