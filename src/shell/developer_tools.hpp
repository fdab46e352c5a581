#pragma once
// The developer commands over the live game: the runner's state, set and give.
#include "shell/developer_hooks.hpp"

namespace lv {

class Ads;

class DeveloperTools final : public DeveloperHooks {
public:
    explicit DeveloperTools(Ads& ads) : ads_(ads) {}
    nlohmann::json state() const override;
    bool set(const std::string& key, const nlohmann::json& value, std::string* error) override;
    bool give(int item, std::string* error) override;

private:
    Ads& ads_;
};

}  // namespace lv
