#pragma once
// What the rooms need of the main game object.
#include <string>

namespace lv {

class Clip;

class RoomHost {
public:
    virtual ~RoomHost() = default;
    virtual Clip& mainClip() = 0;
    virtual void playSound(const std::string& name) = 0;
    virtual void coomonfunscalls() = 0;
    // The main view's own first steps: pointer shown, pickup counter reset.
    virtual void mainViewSetup() = 0;
    // The view's frame as the last game frame, in the record and in the store's memory.
    virtual void recordLastFrame(int frame) = 0;
    // The record changed in a way the player would hate to lose: saved shortly, changes coalesced.
    virtual void progressChanged() = 0;
};

}  // namespace lv
