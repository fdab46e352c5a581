/*
 * Lets developer commands read and change the running game through its live record, fields and
 * held items.
 */
#include "shell/developer_tools.hpp"

#include "shell/ads.hpp"
#include "state/save_game.hpp"

namespace lv {

nlohmann::json DeveloperTools::state() const {
    nlohmann::json out = liveGame(ads_.record(), ads_, ads_.inventory().held());
    // Set after liveGame has filled the object, so these two replace any key of the same name.
    out["frame"] = ads_.currentFrame();
    out["held"] = ads_.inventory().held().array;
    return out;
}

bool DeveloperTools::set(const std::string& key, const nlohmann::json& value, std::string* error) {
    return setLiveKey(key, value, ads_.record(), ads_, ads_.inventory().held(), error);
}

bool DeveloperTools::give(int item, std::string* error) {
    return ads_.inventory().give(item, error);
}

}  // namespace lv
