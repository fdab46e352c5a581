#pragma once
// The platform services the main game object uses for the whole run, and the progress record,
// which the runtime owns.
#include "engine/device.hpp"
#include "engine/log.hpp"
#include "engine/page_opener.hpp"
#include "engine/sound.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "services/ad_service.hpp"
#include "services/rating_service.hpp"
#include "shell/settings.hpp"
#include "state/my_var.hpp"

namespace lv {

struct Services {
    Stage& stage;
    Store& store;
    Store& preferences;  // the player's sound levels, beside the save and never in it
    SoundService& sound;
    Device& device;
    PageOpener& pages;
    AdService& ads;
    RatingService& rating;
    const GameSettings& settings;
    Log& log;
    MyVar& record;
};

}  // namespace lv
