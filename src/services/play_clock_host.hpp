#pragma once
// What the play clock needs of the main game object, and nothing more.
namespace lv {

class Clip;
class Stage;
struct AdsFields;

class PlayClockHost {
public:
    virtual ~PlayClockHost() = default;
    // The main clip holds the clock display `tmt`; the timer belongs to it.
    virtual Clip& mainClip() = 0;
    virtual Stage& stage() = 0;
    // `timerunss`, `min`, `sec`, `score` and `gid` live with the main object's fields.
    virtual AdsFields& fields() = 0;
};

}  // namespace lv
