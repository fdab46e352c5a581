#pragma once
// What the rooms may ask of the main object, and nothing more: the rooms are built with this link
// instead of the whole object.
#include "rooms/room_host.hpp"

namespace lv {

class Ads;

class RoomLink final : public RoomHost {
public:
    explicit RoomLink(Ads& ads) : ads_(ads) {}
    Clip& mainClip() override;
    void playSound(const std::string& name) override;
    void coomonfunscalls() override;
    void mainViewSetup() override;
    void recordLastFrame(int frame) override;
    void progressChanged() override;

private:
    Ads& ads_;
};

}  // namespace lv
