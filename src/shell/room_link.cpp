/*
 * Forwards each call a room makes straight to the main object, held by reference, so that object
 * must outlive the link.
 */
#include "shell/room_link.hpp"

#include "shell/ads.hpp"

namespace lv {

Clip& RoomLink::mainClip() { return ads_; }
void RoomLink::playSound(const std::string& name) { ads_.playSound(name); }
void RoomLink::coomonfunscalls() { ads_.coomonfunscalls(); }
void RoomLink::mainViewSetup() { ads_.mainViewSetup(); }
void RoomLink::recordLastFrame(int frame) { ads_.recordLastFrame(frame); }
void RoomLink::progressChanged() { ads_.progressChanged(); }

}  // namespace lv
