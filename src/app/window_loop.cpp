#include "app/window_loop.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/art_dir.hpp"
#include "platform/device_sdl.hpp"
#include "platform/renderer.hpp"

namespace lv {

namespace {
// A stalled or suspended process does not fast-forward the game by more than this beyond the sleep
// it chose.
constexpr double kMaxStallMs = 1000;
constexpr int kIdleWakeMs = 60000;    // nothing due: sleep until input (or a minute passes)
}  // namespace

std::unique_ptr<WindowLoop> WindowLoop::open(const Options& options, std::string* error, WindowHost host) {
    std::unique_ptr<WindowLoop> w(new WindowLoop());
    // A finger must not also arrive as a synthetic mouse, nor the mouse as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Present through the plain window surface: a GL-backed one would load Mesa (~90 MB) for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    w->opened_ = std::chrono::steady_clock::now();
    if (!w->sdl_.start(true, !options.mute, error)) return nullptr;
    treatHangUpAsTerminate();
    Uint32 flags = host.designSizeCanvas ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A page's canvas is the design size whatever the screen; CSS fits it to the page.
    const double scale = host.designSizeCanvas ? options.scale : windowScale(options.scale);
    w->window_ = SDL_CreateWindow("Larkvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(std::lround(Stage::kWidth * scale)),
                                  static_cast<int>(std::lround(Stage::kHeight * scale)), flags);
    if (!w->window_) {
        *error = std::string("window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 400, 240);
    // The software renderer keeps memory low on machines without a GPU and looks the same everywhere.
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        *error = std::string("renderer: ") + SDL_GetError();
        return nullptr;
    }
    // A full-screen window may still have its windowed size until the window manager answers;
    // the pictures' density is chosen from the size it will have.
    int ow = 0, oh = 0;
    w->outputSize(options.fullscreen, &ow, &oh);
    RuntimeSetup rs;
    auto artDir = defaultArtDir(error);
    if (!artDir) return nullptr;
    rs.artDir = *artDir;
    rs.saveDir = options.saveDir;
    rs.configFile = options.configFile;
    rs.mute = options.mute;
    rs.outputScale = fitStage(ow, oh).scale;
    rs.afterSave = std::move(host.afterSave);
    w->deferFirstFrameWork_ = host.showsFrameAfterStep;
    w->runtime_ = Runtime::boot(rs, error);
    if (!w->runtime_) return nullptr;
    w->draw_ = std::make_unique<Renderer>(w->renderer_, w->runtime_->pictures(), w->runtime_->text());
    w->runtime_->stage().setPictureHints(w->draw_.get());
    w->hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    w->arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    w->layout();
    w->lastTicks_ = SDL_GetTicks64();
    return w;
}

WindowLoop::~WindowLoop() {
    if (runtime_) runtime_->stage().setPictureHints(nullptr);
    draw_.reset();
    runtime_.reset();
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void WindowLoop::outputSize(bool fullscreen, int* width, int* height) const {
    SDL_GetRendererOutputSize(renderer_, width, height);
    SDL_DisplayMode desktop;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (!fullscreen || ww <= 0 || SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &desktop) != 0) return;
    // The desktop mode is in window units; the drawable may hold more pixels per unit (high DPI).
    const double pixelsPerUnit = double(*width) / ww;
    *width = static_cast<int>(std::lround(desktop.w * pixelsPerUnit));
    *height = static_cast<int>(std::lround(desktop.h * pixelsPerUnit));
}

void WindowLoop::layout() {
    // The stage keeps its shape at the largest scale that fits, centred between bars, which the
    // renderer's clear paints.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    fit_ = fitStage(ow, oh);
    draw_->setOutputScale(fit_.scale);
    const SDL_Rect stage{fit_.x, fit_.y, fit_.width, fit_.height};
    SDL_RenderSetViewport(renderer_, &stage);
    runtime_->stage().markDirty();
}

Point WindowLoop::toDesign(double windowX, double windowY) const {
    // Mouse positions are in window units; the stage was laid out in output pixels.
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return fit_.toDesign(windowX * ow / std::max(1, ww), windowY * oh / std::max(1, wh));
}

Point WindowLoop::fingerToDesign(double x, double y) const {
    // A finger's position is a fraction of the window.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return fit_.toDesign(x * ow, y * oh);
}

double WindowLoop::windowScale(double requested) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return requested;
    const double scale = scaleForScreen(requested, usable.w, usable.h);
    if (scale < requested)
        SDL_Log("--scale %g does not fit the screen (%dx%d usable): the window opens at %.2f", requested, usable.w,
                usable.h, scale);
    return scale;
}

bool WindowLoop::handle(const SDL_Event& e) {
    Stage& stage = runtime_->stage();
    if (isCloseRequest(e)) {
        runtime_->shutdown();
        return false;
    }
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                stage.pointerDown(toDesign(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                stage.pointerUp(toDesign(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) stage.pointerMove(toDesign(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            if (int notches = wheelNotchesFromSdl(e)) stage.pointerWheel(toDesign(e.wheel.mouseX, e.wheel.mouseY), notches);
            break;
        case SDL_FINGERDOWN:
            if (!finger_) {
                finger_ = e.tfinger.fingerId;
                Point p = fingerToDesign(e.tfinger.x, e.tfinger.y);
                stage.pointerMove(p);
                stage.pointerDown(p);
            }
            break;
        case SDL_FINGERMOTION:
            if (finger_ == e.tfinger.fingerId) stage.pointerMove(fingerToDesign(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (finger_ == e.tfinger.fingerId) {
                finger_.reset();
                stage.pointerUp(fingerToDesign(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) layout();
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) stage.markDirty();
            break;
        default:
            break;
    }
    if (auto life = lifecycleFromSdl(e)) runtime_->lifecycle(*life);
    return !runtime_->quitRequested();
}

void WindowLoop::artArrived() {
    runtime_->pictures().forgetFailures();
    draw_->forgetMissingPictures();
    runtime_->stage().markDirty();
}

void WindowLoop::draw() {
    draw_->draw(runtime_->stage());
    SDL_RenderPresent(renderer_);
    runtime_->stage().clearDirty();
    if (firstFrameMs_ < 0) {
        firstFrameMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opened_).count();
        if (SDL_getenv("LARKVANE_TIMING")) SDL_Log("first frame after %.0f ms", firstFrameMs_);
        if (deferFirstFrameWork_) firstFrameWorkDue_ = true;
        else runtime_->afterFirstFrame();
    }
}

void WindowLoop::firstFrameWork() {
    if (!firstFrameWorkDue_) return;
    firstFrameWorkDue_ = false;
    runtime_->afterFirstFrame();
}

void WindowLoop::updateCursor() {
    Cursor c = runtime_->stage().cursor();
    int code = static_cast<int>(c);
    if (code == lastCursor_) return;
    lastCursor_ = code;
    SDL_ShowCursor(c == Cursor::Hidden ? SDL_DISABLE : SDL_ENABLE);
    if (c != Cursor::Hidden) SDL_SetCursor(c == Cursor::Hand ? hand_ : arrow_);
}

// After a planned sleep of 60000 ms, 60010 elapsed count in full; with no sleep planned, a stall
// of 5000 counts as 1000.
double clockStepMs(double elapsedMs, int plannedSleepMs) {
    // A planned sleep is time that really passed with nothing due, however long it was.
    return std::clamp(elapsedMs, 0.0, plannedSleepMs + kMaxStallMs);
}

int WindowLoop::msUntilWork() const {
    const Stage& stage = runtime_->stage();
    if (stage.dirty()) return 0;
    // Rounded up, since waking at 16 ms for work due at 16.2 would find nothing to do yet.
    if (auto due = stage.msUntilNextWork()) return std::min(kIdleWakeMs, static_cast<int>(std::ceil(*due)));
    return kIdleWakeMs;
}

int WindowLoop::planSleep() {
    plannedSleepMs_ = msUntilWork();
    return plannedSleepMs_;
}

void WindowLoop::waitForWork() {
    planSleep();
    // Null: wait for an event without taking it, so step() handles it with the rest.
    SDL_WaitEventTimeout(nullptr, plannedSleepMs_);
}

bool WindowLoop::takeEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (!handle(e)) return false;
    return true;
}

bool WindowLoop::finishStep() {
    if (runtime_->quitRequested()) return false;
    updateCursor();
    if (runtime_->stage().dirty()) draw();
    return true;
}

bool WindowLoop::update() {
    firstFrameWork();
    if (!takeEvents()) return false;
    Uint64 now = SDL_GetTicks64();
    if (!clockHeld_) runtime_->advance(clockStepMs(static_cast<double>(now - lastTicks_), plannedSleepMs_));
    lastTicks_ = now;
    plannedSleepMs_ = 0;
    return true;
}

bool WindowLoop::step() { return update() && finishStep(); }

bool WindowLoop::advance(double ms) {
    firstFrameWork();
    if (!takeEvents()) return false;
    runtime_->advance(ms);
    return finishStep();
}

}  // namespace lv
