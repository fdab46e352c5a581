#pragma once
// The platform services the main game object owns for the whole run.
#include "platform/ad_service.hpp"
#include "platform/device.hpp"
#include "platform/page_opener.hpp"
#include "platform/rating_service.hpp"
#include "platform/sound.hpp"
#include "platform/stage.hpp"
#include "platform/store.hpp"
#include "shell/settings.hpp"

namespace lv {

struct Services {
    Stage& stage;
    Store& store;
    SoundService& sound;
    Device& device;
    PageOpener& pages;
    AdService& ads;
    RatingService& rating;
    const GameSettings& settings;
};

}  // namespace lv
