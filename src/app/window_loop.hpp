#pragma once
// The game in a window: one step() per iteration of the main loop (poll input, advance the clock,
// draw when something changed), so a browser build can drive the same step from its frame callback.
#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/options.hpp"
#include "app/runtime.hpp"
#include "app/sdl_session.hpp"

namespace lv {

class Renderer;

// How far the game's clock moves for `elapsedMs` of real time after a sleep planned to last
// `plannedSleepMs`: all of it, unless the process stalled well beyond the plan.
double clockStepMs(double elapsedMs, int plannedSleepMs);

class WindowLoop {
public:
    static std::unique_ptr<WindowLoop> open(const Options& options, std::string* error);
    ~WindowLoop();

    // One iteration: takes the waiting events, moves the clock on and draws when something changed.
    // Never waits, so a browser's frame callback can drive it. False once the game should end.
    bool step();
    // The desktop driver's sleep between steps: until input arrives or work falls due.
    void waitForWork();
    // Milliseconds from opening until the first frame was on screen.
    double firstFrameMs() const { return firstFrameMs_; }

private:
    WindowLoop() = default;
    bool handle(const SDL_Event& e);
    Point toDesign(double windowX, double windowY) const;
    void layout();
    void draw();
    void updateCursor();
    int msUntilWork() const;

    SdlSession sdl_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<Renderer> draw_;
    Uint64 lastTicks_ = 0;
    int plannedSleepMs_ = 0;  // how long the last wait meant to sleep
    std::chrono::steady_clock::time_point opened_;
    double firstFrameMs_ = -1;
    std::optional<SDL_FingerID> finger_;  // the one finger that acts as the pointer
    int lastCursor_ = -1;
};

}  // namespace lv
