#pragma once
// What the inventory needs of the main game object, and nothing more.
#include <string>

namespace lv {

class Clip;
class Stage;
struct AdsFields;

class InventoryHost {
public:
    virtual ~InventoryHost() = default;
    // The main clip holds the bar, the pickup layers and the examine panel.
    virtual Clip& mainClip() = 0;
    virtual Stage& stage() = 0;
    // The order list `array`, the pickup counter `zm` and `ans` live with the main object's fields.
    virtual AdsFields& fields() = 0;
    virtual void playSound(const std::string& name) = 0;
    // The input lock, held by `taker` until it lets go or leaves the stage.
    virtual void DisabledFunc(const Clip& taker) = 0;
    virtual void EnabledFunc(const Clip& taker) = 0;
    // Items taken, used and combined are progress: saved shortly after.
    virtual void progressChanged() = 0;
};

}  // namespace lv
