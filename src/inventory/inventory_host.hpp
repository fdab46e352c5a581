#pragma once
// What the inventory works with: the main clip, the stage, the main object's fields and the progress
// record, handed over directly, and the two things it asks of the main object.
#include <string>

#include "engine/stage.hpp"

namespace lv {

class Clip;
struct AdsFields;
struct MyVar;

class InventoryHost {
public:
    InventoryHost(Clip& main, Stage& stage, AdsFields& fields, MyVar& record)
        : main_(main), stage_(stage), fields_(fields), record_(record) {}
    virtual ~InventoryHost() = default;
    InventoryHost(const InventoryHost&) = delete;
    InventoryHost& operator=(const InventoryHost&) = delete;

    // The main clip holds the bar, the pickup layers and the examine panel.
    Clip& mainClip() { return main_; }
    Stage& stage() { return stage_; }
    // The number of item icons, `total`, lives with the main object's fields.
    AdsFields& fields() { return fields_; }
    MyVar& record() { return record_; }
    // The input lock, held by `taker` until it lets go or leaves the stage.
    void DisabledFunc(const Clip& taker) { stage_.holdInput(taker); }
    void EnabledFunc(const Clip& taker) { stage_.releaseInput(taker); }

    virtual void playSound(const std::string& name) = 0;
    // What the player reads for item n beside the bar; the catalogue's, empty for no item.
    virtual std::string itemName(int n) const = 0;
    // Items taken, used and combined are progress: saved shortly after.
    virtual void progressChanged() = 0;

private:
    Clip& main_;
    Stage& stage_;
    AdsFields& fields_;
    MyVar& record_;
};

}  // namespace lv
