#include "app/harness.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "app/art_dir.hpp"
#include "engine/clip_path.hpp"
#include "platform/renderer.hpp"
#include "shell/ads.hpp"

namespace lv {

namespace {
// Built step by step: g++ 12 at -O3 warns falsely about "'" + text + "'" (a -Wrestrict bug).
std::string quoted(const std::string& text) {
    std::string q(1, '\'');
    q += text;
    q += '\'';
    return q;
}
// A traced point, short enough to read in a script; the grid points lie well inside their clips.
double tenths(double v) { return std::round(v * 10) / 10; }

template <class Fn>
double msTaken(Fn&& fn) {
    auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

std::unique_ptr<Harness> Harness::boot(const HarnessSetup& setup, std::string* error) {
    std::unique_ptr<Harness> h(new Harness());
    // Nothing reads SDL's events without a window, so SDL must not turn SIGINT and SIGTERM into
    // quit events: left to their default action, as SIGHUP is, they end a headless run at once.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!h->sdl_.start(false, false, error)) return nullptr;
    h->saveDir_ = setup.saveDir;
    if (h->saveDir_.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "larkvane-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            *error = "cannot make a temporary save folder";
            return nullptr;
        }
        h->saveDir_ = pattern;
        h->ownsSaveDir_ = true;
    }
    RuntimeSetup rs;
    if (setup.artDir.empty()) {
        auto found = defaultArtDir(error);
        if (!found) return nullptr;
        rs.artDir = *found;
    } else {
        rs.artDir = setup.artDir;
    }
    rs.saveDir = h->saveDir_;
    rs.configFile = setup.configFile;
    rs.headless = true;
    rs.outputScale = setup.outputScale;
    // The pixel format of a desktop window, so frame times measured here are the ones players get.
    h->surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(std::lround(Stage::kWidth * setup.outputScale)),
                                                 static_cast<int>(std::lround(Stage::kHeight * setup.outputScale)), 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
    h->renderer_ = h->surface_ ? SDL_CreateSoftwareRenderer(h->surface_) : nullptr;
    if (!h->renderer_) {
        *error = std::string("offscreen renderer: ") + SDL_GetError();
        return nullptr;
    }
    h->runtime_ = Runtime::boot(rs, error);
    if (!h->runtime_) return nullptr;
    h->draw_ = std::make_unique<Renderer>(h->renderer_, h->runtime_->pictures(), h->runtime_->text());
    h->draw_->setOutputScale(setup.outputScale);
    h->runtime_->stage().setPictureHints(h->draw_.get());
    return h;
}

Harness::~Harness() {
    if (runtime_) runtime_->stage().setPictureHints(nullptr);
    draw_.reset();
    runtime_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ownsSaveDir_) {
        std::error_code ec;
        std::filesystem::remove_all(saveDir_, ec);
    }
}

DeveloperHooks& Harness::hooks() { return runtime_->game().developerTools(); }

Clip* Harness::findClip(const std::string& path) { return lv::findClip(stage(), path); }

bool Harness::tapPoint(Clip* clip, Point* at, std::string* error) {
    if (!shownOnScreen(clip)) {
        *error = quoted(clip->path()) + " is hidden";
        return false;
    }
    Rect area = clip->bounds().intersection({0, 0, Stage::kWidth, Stage::kHeight});
    if (area.empty()) {
        *error = quoted(clip->path()) + " is off the stage";
        return false;
    }
    // The centre first, then a grid over the clip's box: the first point that reaches the clip.
    std::vector<Point> candidates{{area.x + area.w / 2, area.y + area.h / 2}};
    constexpr int kSteps = 24;
    for (int j = 0; j < kSteps; ++j)
        for (int i = 0; i < kSteps; ++i)
            candidates.push_back({area.x + area.w * (i + 0.5) / kSteps, area.y + area.h * (j + 0.5) / kSteps});
    for (Point p : candidates) {
        Clip* t = stage().hitTarget(p);
        if (t && (t == clip || clip->isAncestorOf(t))) {
            *at = p;
            return true;
        }
    }
    *error = quoted(clip->path()) + " is covered by other clips";
    return false;
}

bool Harness::tapClip(const std::string& path, std::string* error) {
    Clip* clip = findClip(path);
    if (!clip) {
        *error = "no clip at " + quoted(path);
        return false;
    }
    if (!stage().receivesInput(*clip)) {
        *error = "input is locked";
        return false;
    }
    Point p;
    if (!tapPoint(clip, &p, error)) return false;
    // A tap must reach a handler on the clip or on one of the clips around it.
    bool armed = false;
    for (Clip* c = stage().hitTarget(p); c && !armed; c = c->parent())
        armed = c->hasHandlers(PointerKind::Tap) || c->hasHandlers(PointerKind::Press) ||
                c->hasHandlers(PointerKind::Release);
    if (!armed) {
        *error = quoted(clip->path()) + " is not armed";
        return false;
    }
    if (tapTrace_) *tapTrace_ << "tap " << tenths(p.x) << " " << tenths(p.y) << "\n";
    tap(p);
    return true;
}

void Harness::tap(Point p) {
    press(p);
    release(p);
}

void Harness::press(Point p) {
    pendingMs_ += msTaken([&] {
        stage().pointerMove(p);
        stage().pointerDown(p);
    });
}

void Harness::wheel(Point p, int notches) {
    pendingMs_ += msTaken([&] {
        stage().pointerMove(p);
        stage().pointerWheel(p, notches);
    });
}

void Harness::move(Point p) {
    pendingMs_ += msTaken([&] { stage().pointerMove(p); });
}

void Harness::release(Point p) {
    pendingMs_ += msTaken([&] { stage().pointerUp(p); });
}

void Harness::wait(double ms) {
    const double end = stage().nowMs() + ms;
    for (; frameDrawn_ && static_cast<double>(nextFrame_) * Stage::kFrameMs <= end; ++nextFrame_) {
        const double taken = pendingMs_ + msTaken([&] {
            runtime_->advance(static_cast<double>(nextFrame_) * Stage::kFrameMs - stage().nowMs());
            render();
        });
        pendingMs_ = 0;
        frameDrawn_(taken);
        // A window sleeps out the rest of the frame; pictures are made ready meanwhile.
        draw_->settle(Stage::kFrameMs - taken);
    }
    pendingMs_ += msTaken([&] { runtime_->advance(end - stage().nowMs()); });
}

void Harness::drag(const std::vector<Point>& path, double ms) {
    if (path.empty()) return;
    const std::size_t legs = std::max<std::size_t>(1, path.size() - 1);
    // Where the finger is at `share` (0..1) of the time: every leg takes an equal part of it.
    auto at = [&](double share) {
        if (path.size() == 1) return path.front();
        double place = share * static_cast<double>(legs);
        std::size_t leg = std::min(legs - 1, static_cast<std::size_t>(place));
        double t = place - static_cast<double>(leg);
        Point a = path[leg], b = path[leg + 1];
        return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    };
    press(path.front());
    // One move per frame, as a finger reports it.
    int steps = std::max(1, static_cast<int>(std::ceil(ms / Stage::kFrameMs)));
    for (int i = 1; i <= steps; ++i) {
        wait(ms / steps);
        move(at(static_cast<double>(i) / steps));
    }
    release(path.back());
}

void Harness::drawFrames(std::function<void(double ms)> drawn) {
    frameDrawn_ = std::move(drawn);
    nextFrame_ = static_cast<long long>(std::floor(stage().nowMs() / Stage::kFrameMs)) + 1;
    pendingMs_ = 0;
}

void Harness::render() {
    draw_->draw(stage());
    SDL_RenderPresent(renderer_);
}

bool Harness::screenshot(const std::string& file, std::string* error) {
    render();
    if (!saveScreenshot(renderer_, file)) {
        *error = "cannot write " + file;
        return false;
    }
    return true;
}

std::vector<std::uint32_t> Harness::pixels() {
    render();
    std::vector<std::uint32_t> out(static_cast<std::size_t>(surface_->w) * static_cast<std::size_t>(surface_->h));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), surface_->w * 4) != 0) out.clear();
    return out;
}

}  // namespace lv
