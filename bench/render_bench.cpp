// Cost of one full frame of the display tree through the software renderer, at the design size
// (800 x 480, scale 1) and at the default window scale: 200 picture clips over a background,
// plain, with some faded, turned and text clips, and with 10 glowing clips. Reports the mean
// and, as counters, the median and 99th percentile of single frames (SDL_RenderFlush included,
// since the software renderer rasterizes there).
#include "platform/renderer.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

namespace {

using namespace lv;

// Pictures drawn in memory: antialiased discs and shaded panels, like the game's flat art.
class BenchPictures : public SurfaceSource {
public:
    explicit BenchPictures(int density) : density_(density) {}

    const PictureInfo* disc(const std::string& name, int size, SDL_Color c) {
        return add(name, size, size, true, c);
    }
    const PictureInfo* panel(const std::string& name, int w, int h, SDL_Color c) { return add(name, w, h, false, c); }
    SDL_Surface* surface(const std::string& name) override {
        auto it = surfaces_.find(name);
        return it == surfaces_.end() ? nullptr : it->second.get();
    }
    int density() const override { return density_; }
    void release(const std::string&) override {}  // made once, kept for every run

private:
    const PictureInfo* add(const std::string& name, int w, int h, bool round, SDL_Color c) {
        const int pw = w * density_, ph = h * density_;
        SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_RGBA32)};
        auto* bytes = static_cast<Uint8*>(s->pixels);
        for (int y = 0; y < ph; ++y)
            for (int x = 0; x < pw; ++x) {
                double dx = (x + 0.5) / pw - 0.5, dy = (y + 0.5) / ph - 0.5;
                double a = round ? std::clamp((0.5 - std::hypot(dx, dy)) * pw, 0.0, 1.0) : 1.0;
                double shade = 1.0 - 0.4 * (dx + dy);  // light from the top left
                Uint8* p = bytes + y * s->pitch + x * 4;
                p[0] = Uint8(std::min(255.0, c.r * shade));
                p[1] = Uint8(std::min(255.0, c.g * shade));
                p[2] = Uint8(std::min(255.0, c.b * shade));
                p[3] = Uint8(a * 255);
            }
        surfaces_[name] = std::move(s);
        return &infos_.emplace_back(PictureInfo{name, round ? -w / 2.0 : 0, round ? -h / 2.0 : 0, double(w), double(h)});
    }

    int density_;
    std::map<std::string, SurfacePtr> surfaces_;
    std::deque<PictureInfo> infos_;
};

enum class Scene { Plain, Mixed, Glowing };

struct Bench {
    double scale;
    BenchPictures pictures{scale > 1 ? 2 : 1};
    SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, int(800 * scale), int(480 * scale), 32, SDL_PIXELFORMAT_RGBA32)};
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target.get());
    TextRenderer text;
    std::unique_ptr<Renderer> renderer;
    Stage stage;

    Bench(double s, Scene scene) : scale(s) {
        renderer = std::make_unique<Renderer>(sdl, pictures, text);
        renderer->setOutputScale(scale);
        stage.setTextMeasure(&text);
        stage.setRoot(std::make_shared<Clip>());
        build(scene);
    }
    ~Bench() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
    }

    Clip* add(Clip* parent, const PictureInfo* picture, double x, double y) {
        Clip* c = parent->addChild(std::make_shared<Clip>());
        c->setPicture(picture);
        c->setPosition(x, y);
        return c;
    }

    // One background and 199 clips from 24 to 120 units across, spread over the stage.
    void build(Scene scene) {
        Clip* root = stage.root();
        add(root, pictures.panel("room", 800, 480, {120, 96, 72, 255}), 0, 0);
        const PictureInfo* kinds[] = {
            pictures.disc("knob", 24, {200, 160, 60, 255}),  pictures.disc("plate", 64, {220, 220, 200, 255}),
            pictures.panel("frame", 96, 72, {90, 60, 40, 255}), pictures.panel("icon", 56, 56, {70, 110, 160, 255}),
            pictures.disc("clock", 120, {240, 230, 210, 255}), pictures.panel("tile", 40, 40, {160, 80, 80, 255}),
        };
        for (int i = 0; i < 199; ++i) {
            Clip* c = add(root, kinds[i % 6], (i * 97) % 720 + 40, (i * 61) % 400 + 40);
            if (scene == Scene::Mixed && i % 10 == 3) c->setAlpha(0.6);
            if (scene == Scene::Mixed && i % 20 == 7) c->setRotation(15);
            if (scene == Scene::Glowing && i % 20 == 0) {
                Glow glow;
                glow.color = 0xffff00;
                glow.blurX = glow.blurY = 7;
                glow.strength = 2;
                c->setGlow(glow);
            }
        }
        if (scene == Scene::Mixed) {
            TextStyle style;
            style.font = "title";
            style.size = 22;
            for (int i = 0; i < 3; ++i) {
                Clip* t = root->addChild(std::make_shared<Clip>());
                t->setTextStyle(style);
                t->setText("12:0" + std::to_string(i));
                t->setPosition(360, 10 + 30 * i);
            }
        }
    }
};

void frames(benchmark::State& state, double scale, Scene scene) {
    Bench bench(scale, scene);
    if (!bench.sdl) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    bench.renderer->draw(bench.stage);  // textures, text and glows are made on the first frame
    SDL_RenderFlush(bench.sdl);
    std::vector<double> ms;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        bench.renderer->draw(bench.stage);
        SDL_RenderFlush(bench.sdl);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

void BM_Frame200(benchmark::State& state) { frames(state, 1, Scene::Plain); }
void BM_Frame200FadedTurnedText(benchmark::State& state) { frames(state, 1, Scene::Mixed); }
void BM_Frame200Glow10(benchmark::State& state) { frames(state, 1, Scene::Glowing); }
void BM_Frame200Scale1_5(benchmark::State& state) { frames(state, 1.5, Scene::Plain); }
void BM_Frame200Glow10Scale1_5(benchmark::State& state) { frames(state, 1.5, Scene::Glowing); }

// What a glow costs the first time it is shown: blur of a 120-unit disc at 2x, blur 20.
void BM_FirstGlow(benchmark::State& state) {
    Bench bench(1.5, Scene::Plain);
    const PictureInfo* disc = bench.pictures.disc("glowing", 120, {240, 230, 210, 255});
    Glow glow;
    glow.blurX = glow.blurY = 20;
    glow.strength = 2;
    std::uint64_t frame = 0;
    for (auto _ : state) {
        GlowCache cache(bench.sdl);  // fresh, so every iteration blurs
        benchmark::DoNotOptimize(cache.glow(*disc, [&] { return bench.pictures.surface("glowing"); }, 2, glow, ++frame));
    }
}

BENCHMARK(BM_Frame200)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Frame200FadedTurnedText)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Frame200Glow10)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Frame200Scale1_5)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Frame200Glow10Scale1_5)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_FirstGlow)->Unit(benchmark::kMillisecond);

}  // namespace
