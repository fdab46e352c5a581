#pragma once
// What the game's advertising may ask of the main object, and nothing more.
#include "engine/log.hpp"

namespace lv {

class AdvertisingHost {
public:
    virtual ~AdvertisingHost() = default;
    virtual bool gamePlayed() const = 0;        // a game is being played (gametimeStart)
    virtual bool walkthroughUnlocked() const = 0;  // a rewarded video was watched this run (screenDismiss)
    virtual void rewardedVideoClosed() = 0;     // the walkthrough's answer to a closed video
    virtual Log& log() = 0;
};

}  // namespace lv
