#pragma once
// The "ads" section of the settings file: how the simulated ad network fills and times its ads.
#include <string>

#include <nlohmann/json.hpp>

#include "services/simulated_ad_config.hpp"

namespace lv {

// Overrides what the section sets; false with the reason, naming the key, when a value is missing
// its type or range or the key is not a setting.
bool readAdConfig(const nlohmann::json& section, SimulatedAdConfig* out, std::string* why);

}  // namespace lv
