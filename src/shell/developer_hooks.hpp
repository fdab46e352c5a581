#pragma once
// Developer commands of the headless runner and the test harness; never reachable in normal play.
#include <nlohmann/json.hpp>
#include <string>

namespace lv {

class DeveloperHooks {
public:
    virtual ~DeveloperHooks() = default;
    // Every stored key from the live record, plus "frame" and "held" (newest first).
    virtual nlohmann::json state() const = 0;
    // Sets one stored field of the live record, e.g. "Line_Done" or "OpenArr[1]".
    virtual bool set(const std::string& key, const nlohmann::json& value, std::string* error) = 0;
    // Puts item n into the bar as a finished pickup would.
    virtual bool give(int item, std::string* error) = 0;
};

}  // namespace lv
