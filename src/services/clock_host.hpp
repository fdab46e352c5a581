#pragma once
// What the play clock and the ad-break countdown work with, handed over directly by the main game
// object: its clip, the stage, its fields and the progress record.
namespace lv {

class Clip;
class Stage;
struct AdsFields;
struct MyVar;

class ClockHost {
public:
    ClockHost(Clip& main, Stage& stage, AdsFields& fields, MyVar& record)
        : main_(main), stage_(stage), fields_(fields), record_(record) {}
    ClockHost(const ClockHost&) = delete;
    ClockHost& operator=(const ClockHost&) = delete;

    // The main clip holds the clock display `tmt` and the ad-break host `nMc`; the timers belong to it.
    Clip& mainClip() { return main_; }
    Stage& stage() { return stage_; }
    // The clock, the score, `timeCnt`, `adStatus` and the game-running flags live with the main object's fields.
    AdsFields& fields() { return fields_; }
    // The walkthrough's and the network watch's flags that hold the countdown.
    MyVar& record() { return record_; }

private:
    Clip& main_;
    Stage& stage_;
    AdsFields& fields_;
    MyVar& record_;
};

}  // namespace lv
