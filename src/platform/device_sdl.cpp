/*
 * Turns SDL events and POSIX answers into the engine's own terms. The free functions keep no state
 * and map one event or string to one result, while SdlDevice remembers the exit and awake flags,
 * the listener and the last network list. A hang-up is raised again as SIGTERM and exit() posts
 * SDL_QUIT, so both reach the game as a close request. Network changes are noticed only when
 * pollNetwork() runs and compares sorted lists.
 */
#include "platform/device_sdl.hpp"

#include <sys/utsname.h>

#include <csignal>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace lv {
namespace {

std::vector<NetworkInterface> sortedByName(std::vector<NetworkInterface> list) {
    std::sort(list.begin(), list.end(),
              [](const NetworkInterface& a, const NetworkInterface& b) { return a.name < b.name; });
    return list;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

std::string architectureFromMachine(std::string_view machine) {
    if (machine.empty()) return "unknown";
    // Prefixes, so armv7l, arm64 and aarch64_be all count as ARM. A name that no test matches,
    // such as riscv64, is returned unchanged.
    if (startsWith(machine, "arm") || startsWith(machine, "aarch64")) return "ARM";
    if (machine == "x86_64" || machine == "amd64") return "x86_64";
    if (machine.size() == 4 && machine[0] == 'i' && machine.substr(2) == "86") return "x86";  // i386 .. i686
    return std::string(machine);
}

std::optional<LifecycleEvent> lifecycleFromSdl(const SDL_Event& event) {
    switch (event.type) {
    case SDL_APP_DIDENTERFOREGROUND:
        return LifecycleEvent::Activate;
    case SDL_APP_WILLENTERBACKGROUND:
        return LifecycleEvent::Deactivate;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            return LifecycleEvent::Activate;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            return LifecycleEvent::Deactivate;
        default:
            return std::nullopt;
        }
    case SDL_KEYDOWN:
        // Every key press saves; holding a key down must not save over and over.
        if (event.key.repeat != 0) return std::nullopt;
        // The special keys are tested before the general case, so one press gives exactly one
        // event.
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) return LifecycleEvent::Back;
        if (event.key.keysym.sym == SDLK_h) return LifecycleEvent::ShowTappable;
        return LifecycleEvent::KeyPress;
    default:
        return std::nullopt;
    }
}

int wheelNotchesFromSdl(const SDL_Event& event) {
    // Wheel events that SDL makes out of touches are dropped.
    if (event.type != SDL_MOUSEWHEEL || event.wheel.which == SDL_TOUCH_MOUSEID) return 0;
    // SDL's y grows away from the player; a flipped wheel reports it the other way round.
    const long long away = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -static_cast<long long>(event.wheel.y)
                                                                           : event.wheel.y;
    // Unflipped, y = -8 gives -away = 8, held to 5; y = 3 gives -3. The widening to long long
    // keeps the negation from overflowing at the lowest int.
    return static_cast<int>(std::clamp<long long>(-away, -kMaxWheelNotches, kMaxWheelNotches));
}

bool isCloseRequest(const SDL_Event& event) {
    return event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

namespace {
void hangUpToTerminate(int) { std::raise(SIGTERM); }  // raise is safe inside a signal handler
}  // namespace

void treatHangUpAsTerminate() {
    struct sigaction action {};
    action.sa_handler = hangUpToTerminate;
    sigemptyset(&action.sa_mask);
    if (sigaction(SIGHUP, &action, nullptr) != 0) SDL_Log("Cannot catch SIGHUP: %s", std::strerror(errno));
}

// Only a reference to the source is kept, so it must outlive the device. Taking the list here
// makes the first poll report only what changed since construction.
SdlDevice::SdlDevice(const NetworkSource& network) : network_(network), lastSeen_(sortedByName(network.interfaces())) {}

std::string SdlDevice::architecture() const {
    utsname name{};
    if (uname(&name) != 0) {
        SDL_Log("Cannot read the machine type: %s", std::strerror(errno));
        return architectureFromMachine("");
    }
    return architectureFromMachine(name.machine);
}

void SdlDevice::keepAwake(bool awake) {
    awake_ = awake;
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlDevice::exit() {
    // Set before the push, so exitRequested() is true even when the event cannot be queued.
    exitRequested_ = true;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    if (SDL_PushEvent(&quit) < 0) SDL_Log("Cannot post the quit event: %s", SDL_GetError());
}

// A fresh reading in the source's own order, not the sorted lastSeen_.
std::vector<NetworkInterface> SdlDevice::networkInterfaces() const { return network_.interfaces(); }

void SdlDevice::onNetworkChange(std::function<void()> listener) { networkListener_ = std::move(listener); }

void SdlDevice::pollNetwork() {
    auto now = sortedByName(network_.interfaces());
    if (now == lastSeen_) return;
    // Stored before the call, so a listener that polls again does not get the same change twice.
    lastSeen_ = std::move(now);
    if (networkListener_) networkListener_();
}

}  // namespace lv
