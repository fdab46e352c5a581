#pragma once
// What the ad-break countdown needs of the main game object, and nothing more.
namespace lv {

class Clip;
class Stage;
struct AdsFields;

class AdBreakHost {
public:
    virtual ~AdBreakHost() = default;
    // The main clip holds the ad-break host `nMc`; the countdown's timer belongs to it.
    virtual Clip& mainClip() = 0;
    virtual Stage& stage() = 0;
    // `timeCnt`, `adStatus` and the game-running flags live with the main object's fields.
    virtual AdsFields& fields() = 0;
};

}  // namespace lv
