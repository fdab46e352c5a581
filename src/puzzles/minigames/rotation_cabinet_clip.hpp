#pragma once
// The rotation cabinet of the teal room: behind its round door a slot takes the photo slide, which
// brings out a handle; two rings stepped by taps and the handle turned by circling a finger must
// all point at their marks on the bezel, and the cabinet opens on a screwdriver and a rod.
#include "engine/clip.hpp"
#include "puzzles/framework/door_cabinet.hpp"
#include "puzzles/minigames/minigame_host.hpp"

namespace lv {

class RotationCabinetClip : public DoorCabinetClip {
public:
    // The stage's move and release handlers while the handle is held.
    static constexpr const char* kMoveKey = "rotation_cabinet.moveFun";
    static constexpr const char* kReleaseKey = "rotation_cabinet.upFun";
    // The states after the slot behind the door, by the art's labels.
    static constexpr const char* kRingsLabel = "a3";
    static constexpr const char* kOpenLabel = "a4";

    static const DoorCabinet& cabinet();
    explicit RotationCabinetClip(MinigameHost& host) : DoorCabinetClip(host, cabinet()), host_(host) {}

private:
    // The states
    void beginState() override;
    void showInside(int frame) override;
    void showSlot();
    void placeSlide();

    // The rings and the handle (rotation_cabinet_turning.cpp)
    void armTurning();
    void MoveFun(const char* ring, double step);
    void dwn_Fun();
    void moveFun(const PointerEvent& e);
    void upFun();
    void endDrag();
    void RotCheckFun();
    void win();

    MinigameHost& host_;
    bool downHit = false;  // the handle pressed since the rings were shown
    bool dragging_ = false;
};

}  // namespace lv
