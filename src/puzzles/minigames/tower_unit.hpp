#pragma once
// The tower unit of the junction: a cabinet with two doors, a slot that takes the remote, a red
// signal stripe that runs while the slot waits, and a switch that turns the lights green and opens
// the way up.
#include "engine/clip.hpp"
#include "puzzles/framework/input_hold.hpp"
#include "puzzles/minigames/minigame_host.hpp"

namespace lv {

class TowerUnit : public Clip {
public:
    static constexpr const char* kSignalKey = "linePlay";
    static constexpr int kRemote = 1;  // item 1, remote1
    // The states behind the first door, by the art's labels.
    static constexpr const char* kInnerDoorLabel = "a2";
    static constexpr const char* kSlotLabel = "a3";
    static constexpr const char* kRemoteInLabel = "a4";
    static constexpr const char* kSwitchedLabel = "a5";

    explicit TowerUnit(MinigameHost& host) : host_(host), hold_(host, *this) {}
    void onFrame(int frame) override;
    // The closed cabinet's door opens once the passage is open and the unit not yet switched.
    void armDoor1();

private:
    void showSlot();
    void showRemoteInPlace();
    void showSwitched();
    void armBack(const char* button);
    void startSignal();
    void linePlay();
    void useRemote();
    void switchOn();

    MinigameHost& host_;
    InputHold hold_;
    double bx_ = 0;  // where the stripe starts again
};

}  // namespace lv
