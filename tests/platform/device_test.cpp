/*
 * Checks how system facts and raw SDL events become the game's own terms, and how `SdlDevice`
 * reports the network, keeps the screen awake and asks to exit. The mapping tests build events by
 * hand and pass them straight to free functions, with SDL not started. Network polling runs on a
 * fake source whose list the test swaps between polls, while one test reads the machine's real
 * interfaces. Tests that need the screen saver or the event queue use a fixture that starts SDL
 * before each test and shuts it down afterwards.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <limits>
#include <set>
#include <string>

#include "platform/device_sdl.hpp"
#include "platform/getifaddrs_source.hpp"

namespace lv {
namespace {

// Known machine names fold into a family, so i386 and i686 both give x86, but x86_64 must not be
// caught by that rule. An unknown name such as riscv64 comes back unchanged, and an empty one
// gives "unknown".
TEST(Architecture, NamesTheCpuFamily) {
    const struct {
        const char* machine;
        const char* name;
    } cases[] = {
        {"aarch64", "ARM"}, {"armv7l", "ARM"},   {"arm64", "ARM"},          {"x86_64", "x86_64"},
        {"amd64", "x86_64"}, {"i686", "x86"},    {"i386", "x86"},           {"riscv64", "riscv64"},
        {"", "unknown"},
    };
    for (const auto& c : cases) EXPECT_EQ(architectureFromMachine(c.machine), c.name) << c.machine;
}

// The event starts zeroed, so a field the helper does not set reads as 0 and not as leftover
// memory.
SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

SDL_Event keyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event plainEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Escape gives Back on its first press only: with `repeat` at 1 it gives nothing, so holding the
// key goes back once. Of the two background events only the "will enter" one deactivates, so a
// single trip to the background is not reported twice by them.
TEST(Lifecycle, MapsWindowAppAndKeyEvents) {
    const struct {
        const char* what;
        SDL_Event event;
        std::optional<LifecycleEvent> expected;
    } cases[] = {
        {"focus gained", windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), LifecycleEvent::Activate},
        {"restored", windowEvent(SDL_WINDOWEVENT_RESTORED), LifecycleEvent::Activate},
        {"foreground", plainEvent(SDL_APP_DIDENTERFOREGROUND), LifecycleEvent::Activate},
        {"focus lost", windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), LifecycleEvent::Deactivate},
        {"minimized", windowEvent(SDL_WINDOWEVENT_MINIMIZED), LifecycleEvent::Deactivate},
        {"background", plainEvent(SDL_APP_WILLENTERBACKGROUND), LifecycleEvent::Deactivate},
        {"escape", keyEvent(SDL_KEYDOWN, SDLK_ESCAPE), LifecycleEvent::Back},
        {"back button", keyEvent(SDL_KEYDOWN, SDLK_AC_BACK), LifecycleEvent::Back},
        {"escape held", keyEvent(SDL_KEYDOWN, SDLK_ESCAPE, 1), std::nullopt},
        {"escape released", keyEvent(SDL_KEYUP, SDLK_ESCAPE), std::nullopt},
        {"other key", keyEvent(SDL_KEYDOWN, SDLK_a), LifecycleEvent::KeyPress},
        {"h", keyEvent(SDL_KEYDOWN, SDLK_h), LifecycleEvent::ShowTappable},
        {"window moved", windowEvent(SDL_WINDOWEVENT_MOVED), std::nullopt},
        {"did enter background", plainEvent(SDL_APP_DIDENTERBACKGROUND), std::nullopt},
        {"mouse", plainEvent(SDL_MOUSEBUTTONDOWN), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(lifecycleFromSdl(c.event), c.expected) << c.what;
}

SDL_Event wheelEvent(Sint32 y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Sint32 x = 0, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.x = x;
    e.wheel.y = y;
    e.wheel.direction = direction;
    e.wheel.which = which;
    return e;
}

// SDL counts a turn away from the user as positive and the game counts one toward the player, so
// the sign is turned: -1 gives 1. A flipped event already has its sign reversed, so 1 gives 1.
// Large turns are held to `kMaxWheelNotches` either way. The lowest Sint32 is among the cases
// because its negation does not fit the type.
TEST(Wheel, NotchesTowardThePlayerWhicheverWayTheSystemFlipsThem) {
    const struct {
        const char* what;
        SDL_Event event;
        int notches;
    } cases[] = {
        {"one toward", wheelEvent(-1), 1},
        {"two away", wheelEvent(2), -2},
        {"flipped toward", wheelEvent(1, SDL_MOUSEWHEEL_FLIPPED), 1},
        {"sideways only", wheelEvent(0, SDL_MOUSEWHEEL_NORMAL, 3), 0},
        {"a flung wheel", wheelEvent(-400), kMaxWheelNotches},
        {"flung away, flipped", wheelEvent(std::numeric_limits<Sint32>::min(), SDL_MOUSEWHEEL_FLIPPED), -kMaxWheelNotches},
        {"from a touch", wheelEvent(-1, SDL_MOUSEWHEEL_NORMAL, 0, SDL_TOUCH_MOUSEID), 0},
        {"not a wheel", plainEvent(SDL_MOUSEMOTION), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(wheelNotchesFromSdl(c.event), c.notches) << c.what;
}

TEST(Lifecycle, CloseRequestsAreQuitAndAClosedWindow) {
    EXPECT_TRUE(isCloseRequest(plainEvent(SDL_QUIT)));
    EXPECT_TRUE(isCloseRequest(windowEvent(SDL_WINDOWEVENT_CLOSE)));
    EXPECT_FALSE(isCloseRequest(windowEvent(SDL_WINDOWEVENT_HIDDEN)));
    EXPECT_FALSE(isCloseRequest(plainEvent(SDL_KEYDOWN)));
}

// Lists are compared by name and up flag, whatever their order: swapping eth0 and wlan0 fires
// nothing, while wlan0 coming up does.
TEST(Network, PollFiresOnlyWhenTheListChanges) {
    using List = std::vector<NetworkInterface>;
    const List start{{"eth0", true}, {"wlan0", false}};
    const struct {
        const char* what;
        List next;
        bool fires;
    } cases[] = {
        {"same", start, false},
        {"reordered", {{"wlan0", false}, {"eth0", true}}, false},
        {"went up", {{"eth0", true}, {"wlan0", true}}, true},
        {"added", {{"eth0", true}, {"wlan0", false}, {"usb0", true}}, true},
        {"removed", {{"eth0", true}}, true},
        {"renamed", {{"eth1", true}, {"wlan0", false}}, true},
    };
    for (const auto& c : cases) {
        FakeNetworkSource source(start);
        // The device and its callback are set up while the source still holds `start`, which gives
        // the first poll a list to compare with. Swapping the list earlier would leave no change
        // to see.
        SdlDevice device(source);
        int fired = 0;
        device.onNetworkChange([&] { ++fired; });
        source.set(c.next);
        device.pollNetwork();
        device.pollNetwork();  // a change is reported once
        EXPECT_EQ(fired, c.fires ? 1 : 0) << c.what;
        // Vector equality minds the order, so the reordered case must return the new order even
        // though nothing fired.
        EXPECT_EQ(device.networkInterfaces(), c.next) << c.what;
    }
}

// getifaddrs lists an interface once per address, so entries of the same name have to be merged.
// `insert` reports false in `second` for a name already seen. A machine with nothing but loopback
// gives an empty list, which passes.
TEST(Network, SystemListHasNoLoopbackAndOneEntryPerName) {
    std::set<std::string> names;
    for (const NetworkInterface& i : GetifaddrsSource().interfaces()) {
        EXPECT_NE(i.name, "lo");
        EXPECT_TRUE(names.insert(i.name).second) << i.name << " listed twice";
    }
}

class SdlDeviceTest : public ::testing::Test {
protected:
    // The hint has to come before `SDL_Init`, which picks the video driver. The dummy driver needs
    // no display, and the override priority wins over a driver set in the environment.
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    void TearDown() override {
        SDL_Quit();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    // Declared before `device_`, which is built on a reference to it. Both members are made before
    // `SetUp` and destroyed after `TearDown`, so the device exists for a while without SDL
    // running.
    FakeNetworkSource network_;
    SdlDevice device_{network_};
};

TEST_F(SdlDeviceTest, KeepAwakeHoldsOffTheScreenSaver) {
    // SDL turns the screen saver off when video starts, so passing false has to turn it back on
    // actively.
    device_.keepAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    device_.keepAwake(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

TEST_F(SdlDeviceTest, KeepAwakeIsRemembered) {
    device_.keepAwake(true);
    EXPECT_TRUE(device_.keptAwake());
    device_.keepAwake(false);
    EXPECT_FALSE(device_.keptAwake());
}

// A hang-up must reach the loop as the quit that saves, like SIGTERM.
TEST_F(SdlDeviceTest, HangUpArrivesAsAQuit) {
    // Empties the queue first, as a quit left over from earlier would satisfy the check at the
    // end.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // Must come before the raise, because an unhandled SIGHUP ends the process.
    treatHangUpAsTerminate();
    std::raise(SIGHUP);
    // `SDL_PeepEvents` with `SDL_GETEVENT` does not pump, so a signal that was only noted by its
    // handler needs this call to become an event.
    SDL_PumpEvents();
    std::signal(SIGHUP, SIG_DFL);
    SDL_Event e{};
    EXPECT_EQ(SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT), 1);
}

// Nothing pumps events here, so `exit` itself must put the quit in the queue. The flag and the
// event are checked separately because both have to be there.
TEST_F(SdlDeviceTest, ExitRaisesTheFlagAndQueuesAQuit) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    EXPECT_FALSE(device_.exitRequested());
    device_.exit();
    EXPECT_TRUE(device_.exitRequested());
    SDL_Event e{};
    EXPECT_EQ(SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT), 1);
}

}  // namespace
}  // namespace lv
