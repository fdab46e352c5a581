#pragma once
// What the play clock and the ad-break countdown need of the main game object, and nothing more.
namespace lv {

class Clip;
class Stage;
struct AdsFields;

class ClockHost {
public:
    virtual ~ClockHost() = default;
    // The main clip holds the clock display `tmt` and the ad-break host `nMc`; the timers belong to it.
    virtual Clip& mainClip() = 0;
    virtual Stage& stage() = 0;
    // The clock, the score, `timeCnt`, `adStatus` and the game-running flags live with the main object's fields.
    virtual AdsFields& fields() = 0;
};

}  // namespace lv
