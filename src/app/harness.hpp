#pragma once
// Boots the game without a window and drives it like a player would: by design-unit coordinates
// that go through the real hit tests, with the virtual clock advanced by hand.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/runtime.hpp"
#include "app/sdl_session.hpp"
#include "engine/geometry.hpp"

struct SDL_Surface;
struct SDL_Renderer;

namespace lv {

class Clip;
class DeveloperHooks;
class Renderer;

struct HarnessSetup {
    std::string artDir;   // empty: defaultArtDir()
    std::string saveDir;  // empty: a fresh temporary folder
    std::string configFile;
    double outputScale = 1;  // output pixels per design unit of the offscreen picture
};

class Harness {
public:
    static std::unique_ptr<Harness> boot(const HarnessSetup& setup, std::string* error);
    ~Harness();

    Runtime& runtime() { return *runtime_; }
    Stage& stage() { return runtime_->stage(); }
    Clip* root() { return stage().root(); }
    DeveloperHooks& hooks();
    const std::string& saveDir() const { return saveDir_; }

    Clip* find(const std::string& path) { return findClip(path); }
    // Taps the clip at a point where it really receives the tap; false with a reason when it is
    // missing, hidden, covered, disarmed or input is locked.
    bool tapClip(const std::string& path, std::string* error);
    // A point at which a tap reaches `clip` (or one of its children), if there is one.
    bool tapPoint(Clip* clip, Point* at, std::string* error);

    void tap(Point p);
    void press(Point p);
    void move(Point p);
    void release(Point p);
    // The mouse wheel over p, `notches` toward the player (away when negative).
    void wheel(Point p, int notches);
    void drag(Point from, Point to, double ms) { drag({from, to}, ms); }
    // Held down from the first point to the last through the others, each leg taking an equal part
    // of the time: a point given twice holds the finger still there for one part.
    void drag(const std::vector<Point>& path, double ms);
    // Moves the clock on; while frames are drawn, it stops at every frame on the way to draw it.
    void wait(double ms);
    void backKey() { runtime_->lifecycle(LifecycleEvent::Back); }
    void keyPress() { runtime_->lifecycle(LifecycleEvent::KeyPress); }  // any other key
    void showTappableKey() { runtime_->lifecycle(LifecycleEvent::ShowTappable); }  // H
    void background() { runtime_->lifecycle(LifecycleEvent::Deactivate); }
    void resume() { runtime_->lifecycle(LifecycleEvent::Activate); }
    bool screenshot(const std::string& file, std::string* error);
    // The stage as a window would show it: one 0xAARRGGBB value a pixel, row by row.
    std::vector<std::uint32_t> pixels();
    // Each tapClip writes the point it taps to `out` as a `tap X Y` script line; null stops it.
    void traceTaps(std::ostream* out) { tapTrace_ = out; }
    // Draws the stage into the offscreen picture, as a window would show it.
    void render();
    // From now on a frame is drawn every Stage::kFrameMs of game time, as a window at 30 frames a
    // second would, and `drawn` hears the real time each took: the input since the frame before,
    // the clock's step to it and the drawing. An empty function stops it.
    void drawFrames(std::function<void(double ms)> drawn);

private:
    Harness() = default;
    Clip* findClip(const std::string& path);

    SdlSession sdl_;
    std::string saveDir_;
    bool ownsSaveDir_ = false;
    std::unique_ptr<Runtime> runtime_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Renderer> draw_;
    std::ostream* tapTrace_ = nullptr;
    std::function<void(double ms)> frameDrawn_;
    long long nextFrame_ = 0;  // the frame drawn next, counted in Stage::kFrameMs from the clock's start
    double pendingMs_ = 0;     // real time the game spent on input and the clock since the last frame
};

}  // namespace lv
