#pragma once
// The game in a window: one step() per iteration of the main loop (poll input, advance the clock,
// draw when something changed), so a browser build can drive the same step from its frame callback.
#include <SDL.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/options.hpp"
#include "app/runtime.hpp"
#include "app/sdl_session.hpp"
#include "app/stage_fit.hpp"

namespace lv {

class Renderer;

// How far the game's clock moves for `elapsedMs` of real time after a sleep planned to last
// `plannedSleepMs`: all of it, unless the process stalled well beyond the plan.
double clockStepMs(double elapsedMs, int plannedSleepMs);

// What differs between a desktop window and a browser page.
struct WindowHost {
    // A page's canvas keeps the design size in 1x pixels (the art it ships) and CSS stretches it.
    bool designSizeCanvas = false;
    std::function<void()> afterSave;  // a page copies its save folder to lasting storage
    // A page's canvas shows a frame only once the step returns: the work that follows the first
    // frame (making the sounds) waits for the next step, so it does not hold the first picture back.
    bool showsFrameAfterStep = false;
};

class WindowLoop {
public:
    static std::unique_ptr<WindowLoop> open(const Options& options, std::string* error, WindowHost host = {});
    ~WindowLoop();

    // One iteration: takes the waiting events, moves the clock on and draws when something changed.
    // Never waits, so a browser's frame callback can drive it. False once the game should end.
    bool step();
    // step() in two halves, for a driver that draws in its next frame when the input and the clock
    // took long: update() takes the events and moves the clock, present() draws what changed.
    bool update();
    bool present() { return finishStep(); }
    // The desktop driver's sleep between steps: until input arrives or work falls due.
    void waitForWork();
    // How long the loop may sleep before its next step unless input arrives; 0 to draw now.
    int msUntilWork() const;
    // msUntilWork(), for a driver that sleeps that long itself (a browser's timer): the next step
    // counts that sleep as time passed, not as a stall.
    int planSleep();
    // For a test that keeps the game's time itself: steps stop moving the clock with real time,
    // and only advance() moves it, by exactly the time asked for, after taking the waiting events.
    void holdClock() { clockHeld_ = true; }
    bool advance(double ms);
    // Handles the input that arrived since the last step; false once the game should end.
    bool takeEvents();
    // Milliseconds from opening until the first frame was on screen.
    double firstFrameMs() const { return firstFrameMs_; }
    // The page was hidden or shown while no frame runs: the game saves or resumes at once.
    void background() { runtime_->lifecycle(LifecycleEvent::Deactivate); }
    void foreground() { runtime_->lifecycle(LifecycleEvent::Activate); }
    // The page's back gesture: false when the game had nothing to close, so the page goes back.
    bool back() { return runtime_->back(); }
    // Art that was missing has arrived (a page fetches most of it after its first frame): the
    // pictures that could not be opened are tried again, and the screen drawn anew.
    void artArrived();
    Runtime& runtime() { return *runtime_; }

private:
    WindowLoop() = default;
    bool finishStep();
    bool handle(const SDL_Event& e);
    Point toDesign(double windowX, double windowY) const;
    Point fingerToDesign(double x, double y) const;
    // The renderer's size in pixels, or for a full-screen window the size it is becoming.
    void outputSize(bool fullscreen, int* width, int* height) const;
    void layout();
    // --scale, shrunk to fit the usable screen.
    static double windowScale(double requested);
    void draw();
    void updateCursor();

    SdlSession sdl_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<Renderer> draw_;
    StageFit fit_;
    Uint64 lastTicks_ = 0;
    int plannedSleepMs_ = 0;  // how long the last wait meant to sleep
    bool clockHeld_ = false;
    bool deferFirstFrameWork_ = false;  // WindowHost::showsFrameAfterStep
    bool firstFrameWorkDue_ = false;
    void firstFrameWork();
    std::chrono::steady_clock::time_point opened_;
    double firstFrameMs_ = -1;
    std::optional<SDL_FingerID> finger_;  // the one finger that acts as the pointer
    int lastCursor_ = -1;
};

}  // namespace lv
