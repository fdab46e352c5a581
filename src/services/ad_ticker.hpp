#pragma once
// Moves the simulated ads on with the game's clock in short steps while a load or a full-screen ad
// is under way, and not at all otherwise, so a still screen does not wake for them.
#include <functional>

#include "engine/stage.hpp"
#include "services/simulated_ad_service.hpp"

namespace lv {

class AdTicker {
public:
    static constexpr double kStepMs = 250;
    // onChange runs after every change, to bring what draws the ads up to date.
    AdTicker(SimulatedAdService& ads, Stage& stage, std::function<void()> onChange);
    AdTicker(const AdTicker&) = delete;
    AdTicker& operator=(const AdTicker&) = delete;

private:
    void changed();
    void tick();

    SimulatedAdService& ads_;
    Stage& stage_;
    std::function<void()> onChange_;
    TimerId timer_ = 0;
    double lastMs_ = 0;
};

}  // namespace lv
