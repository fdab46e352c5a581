#include "app/window_loop.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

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
    w->window_ = SDL_CreateWindow("Larkvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(std::lround(Stage::kWidth * options.scale)),
                                  static_cast<int>(std::lround(Stage::kHeight * options.scale)), flags);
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
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(w->renderer_, &ow, &oh);
    RuntimeSetup rs;
    rs.artDir = defaultArtDir();
    rs.saveDir = options.saveDir;
    rs.configFile = options.configFile;
    rs.mute = options.mute;
    rs.outputScale = std::min(ow / Stage::kWidth, oh / Stage::kHeight);
    rs.afterSave = std::move(host.afterSave);
    w->runtime_ = Runtime::boot(rs, error);
    if (!w->runtime_) return nullptr;
    w->draw_ = std::make_unique<Renderer>(w->renderer_, w->runtime_->pictures(), w->runtime_->text());
    w->hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    w->arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    w->layout();
    w->lastTicks_ = SDL_GetTicks64();
    return w;
}

WindowLoop::~WindowLoop() {
    draw_.reset();
    runtime_.reset();
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void WindowLoop::layout() {
    // The stage fills the window exactly, both axes scaled independently.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    double sx = ow / Stage::kWidth, sy = oh / Stage::kHeight;
    double s = std::min(sx, sy);
    draw_->setOutputScale(s);
    SDL_RenderSetScale(renderer_, static_cast<float>(sx / s), static_cast<float>(sy / s));
    runtime_->stage().markDirty();
}

Point WindowLoop::toDesign(double windowX, double windowY) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    return {windowX * Stage::kWidth / std::max(1, ww), windowY * Stage::kHeight / std::max(1, wh)};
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
        case SDL_FINGERDOWN:
            if (!finger_) {
                finger_ = e.tfinger.fingerId;
                Point p{e.tfinger.x * Stage::kWidth, e.tfinger.y * Stage::kHeight};
                stage.pointerMove(p);
                stage.pointerDown(p);
            }
            break;
        case SDL_FINGERMOTION:
            if (finger_ == e.tfinger.fingerId) stage.pointerMove({e.tfinger.x * Stage::kWidth, e.tfinger.y * Stage::kHeight});
            break;
        case SDL_FINGERUP:
            if (finger_ == e.tfinger.fingerId) {
                finger_.reset();
                stage.pointerUp({e.tfinger.x * Stage::kWidth, e.tfinger.y * Stage::kHeight});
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

void WindowLoop::draw() {
    draw_->draw(runtime_->stage());
    SDL_RenderPresent(renderer_);
    runtime_->stage().clearDirty();
    if (firstFrameMs_ < 0) {
        firstFrameMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opened_).count();
        if (SDL_getenv("LARKVANE_TIMING")) SDL_Log("first frame after %.0f ms", firstFrameMs_);
        runtime_->afterFirstFrame();
    }
}

void WindowLoop::updateCursor() {
    Cursor c = runtime_->stage().cursor();
    int code = static_cast<int>(c);
    if (code == lastCursor_) return;
    lastCursor_ = code;
    SDL_ShowCursor(c == Cursor::Hidden ? SDL_DISABLE : SDL_ENABLE);
    if (c != Cursor::Hidden) SDL_SetCursor(c == Cursor::Hand ? hand_ : arrow_);
}

double clockStepMs(double elapsedMs, int plannedSleepMs) {
    // A planned sleep is time that really passed with nothing due, however long it was.
    return std::clamp(elapsedMs, 0.0, plannedSleepMs + kMaxStallMs);
}

int WindowLoop::msUntilWork() const {
    const Stage& stage = runtime_->stage();
    if (stage.dirty()) return 0;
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

bool WindowLoop::step() {
    if (!takeEvents()) return false;
    Uint64 now = SDL_GetTicks64();
    if (!clockHeld_) runtime_->advance(clockStepMs(static_cast<double>(now - lastTicks_), plannedSleepMs_));
    lastTicks_ = now;
    plannedSleepMs_ = 0;
    return finishStep();
}

bool WindowLoop::advance(double ms) {
    if (!takeEvents()) return false;
    runtime_->advance(ms);
    return finishStep();
}

}  // namespace lv
