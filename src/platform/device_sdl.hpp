#pragma once
// The desktop device, on SDL and POSIX.
#include <SDL.h>

#include <optional>
#include <string_view>

#include "engine/device.hpp"

namespace lv {

// The game's name for a CPU, from uname's machine field.
std::string architectureFromMachine(std::string_view machine);

// Which SDL events mean the game was brought forward, sent back, or a key was pressed.
std::optional<LifecycleEvent> lifecycleFromSdl(const SDL_Event& event);

// The notches a wheel event turned, toward the player when positive (the way that shows what lies
// further down), whichever way the system flips the wheel; 0 for anything else. A burst is held to
// kMaxWheelNotches, so a flung wheel cannot queue up a long run of scrolls.
inline constexpr int kMaxWheelNotches = 5;
int wheelNotchesFromSdl(const SDL_Event& event);

// A quit, or the window closed or destroyed under the game: time to save and end.
bool isCloseRequest(const SDL_Event& event);

// A hang-up (the terminal or the session going away) ends the game as SIGTERM does, through
// SDL's own quit event, so it saves first. Call after SDL_Init.
void treatHangUpAsTerminate();

class SdlDevice final : public Device {
public:
    explicit SdlDevice(const NetworkSource& network);

    std::string architecture() const override;
    void keepAwake(bool awake) override;
    bool keptAwake() const { return awake_; }
    void exit() override;
    bool exitRequested() const override { return exitRequested_; }

    std::vector<NetworkInterface> networkInterfaces() const override;
    void onNetworkChange(std::function<void()> listener) override;
    void pollNetwork() override;

private:
    const NetworkSource& network_;
    std::vector<NetworkInterface> lastSeen_;  // sorted by name, so a reordering is no change
    std::function<void()> networkListener_;
    bool exitRequested_ = false;
    bool awake_ = false;
};

}  // namespace lv
