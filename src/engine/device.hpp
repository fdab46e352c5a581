#pragma once
// The handful of things the game asks of the machine it runs on.
#include <functional>
#include <string>
#include <vector>

#include "engine/network.hpp"

namespace lv {

// What the window or the operating system tells the game about its place on screen.
enum class LifecycleEvent {
    Activate,    // back in front: resume music and timers
    Deactivate,  // hidden or in the background: pause
    KeyPress,    // any other key: saves
    ShowTappable,  // H: saves, and lights what can be tapped
    Back,        // Escape on a desktop, a phone's back button, a browser's back gesture: saves and closes
};

class Device {
public:
    virtual ~Device() = default;

    // "ARM", "x86_64", "x86", or the machine name as the system reports it.
    virtual std::string architecture() const = 0;
    // Keeps the screen from dimming while the player thinks.
    virtual void keepAwake(bool awake) = 0;
    // Asks the main loop to finish.
    virtual void exit() = 0;
    virtual bool exitRequested() const = 0;

    virtual std::vector<NetworkInterface> networkInterfaces() const = 0;
    // Called from pollNetwork() when the interface list differs from the previous poll.
    virtual void onNetworkChange(std::function<void()> listener) = 0;
    // The main loop calls this every couple of seconds; cheap, and never starts a thread.
    virtual void pollNetwork() = 0;
};

}  // namespace lv
