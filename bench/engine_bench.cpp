// Engine costs: building a busy frame, hit-testing a pixel, stepping tweens.
#include <benchmark/benchmark.h>

#include "engine/clip.hpp"
#include "engine/stage.hpp"
#include "engine/symbol_library.hpp"
#include "engine/tween.hpp"

namespace {

// A picture whose left half is transparent, so the hit test has real work to do.
class HalfOpaque final : public lv::PictureAlpha {
public:
    // The cut at 20 is half the width of the 40-unit tile from busyLibrary. The name and y are
    // ignored, so every picture gets the same mask.
    bool opaqueAt(const std::string&, double x, double) const override { return x >= 20; }
};

// A two-frame symbol with 200 children on frame 2 (20 named clips of 9 pictures each, then 20 pictures).
lv::SymbolLibrary busyLibrary() {
    lv::SymbolLibrary lib;
    lib.addPicture({"tile", 0, 0, 40, 40});
    lv::SymbolDef group{"group", 1, {}, {}};
    for (int i = 0; i < 9; ++i) {
        lv::Placement p;
        p.picture = "tile";
        // Nine tiles 40 wide, each 4 further right, overlap into one strip from 0 to 72, so a
        // single point can lie over several of them.
        p.x = i * 4;
        group.layers.push_back(p);
    }
    lib.addSymbol(group);
    lv::SymbolDef room{"room", 2, {}, {}};
    for (int i = 0; i < 20; ++i) {
        lv::Placement p;
        p.symbol = "group";
        p.name = "g" + std::to_string(i);
        // Placed on frame 2 alone, which leaves frame 1 empty: moving between the two frames makes
        // or drops all the children at once.
        p.firstFrame = p.lastFrame = 2;
        // Five columns and four rows: i = 7 lands in column 2, row 1, at (300, 110).
        p.x = (i % 5) * 150;
        p.y = (i / 5) * 110;
        room.layers.push_back(p);
    }
    for (int i = 0; i < 20; ++i) {
        lv::Placement p;
        p.picture = "tile";
        p.firstFrame = p.lastFrame = 2;
        // A step of 38 under a width of 40 makes neighbours overlap by 2; the last tile runs from
        // 722 to 762.
        p.x = i * 38;
        p.y = 440;
        room.layers.push_back(p);
    }
    lib.addSymbol(room);
    return lib;
}

void BM_BuildFrameOf200Clips(benchmark::State& state) {
    lv::SymbolLibrary lib = busyLibrary();
    lv::Stage stage;
    stage.setRoot(lib.create("room"));
    for (auto _ : state) {
        // Frame 2 fills the room and frame 1 empties it again, so every iteration ends on the
        // empty frame and the next one has the whole build to do.
        stage.root()->gotoAndStop(2);
        stage.root()->gotoAndStop(1);
    }
    state.SetLabel("build + tear down");
}
BENCHMARK(BM_BuildFrameOf200Clips);

void BM_PixelHitTest(benchmark::State& state) {
    lv::SymbolLibrary lib = busyLibrary();
    lv::Stage stage;
    HalfOpaque alpha;
    stage.setPictureAlpha(&alpha);
    stage.setRoot(lib.create("room"));
    // The children exist on frame 2 only; on frame 1 there would be nothing to hit.
    stage.root()->gotoAndStop(2);
    double x = 0;
    for (auto _ : state) {
        // y = 240 crosses the third row of groups, whose tiles span 220 to 260, so the sweep meets
        // opaque halves, transparent halves and the gaps between groups.
        benchmark::DoNotOptimize(stage.hitTarget({x, 240}));
        // x runs 0, 7, 14 and so on up to 791, the first value above 790, then starts again at 0:
        // 114 different points.
        x = x > 790 ? 0 : x + 7;
    }
}
BENCHMARK(BM_PixelHitTest);

void BM_ThousandTweenSteps(benchmark::State& state) {
    lv::Stage stage;
    stage.setRoot(std::make_shared<lv::Clip>());
    for (int i = 0; i < 20; ++i) stage.root()->addChild(std::make_shared<lv::Clip>());
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            lv::TweenSpec s;
            s.x = 500;
            s.alpha = 0.2;
            s.glow = lv::Glow{0xff00ff, 1, 20, 20, 1, false};
            stage.tweens().to(*stage.root()->childAt(i), 1000, s, stage.nowMs());
        }
        // A thousand steps of 1 ms add up to the 1000 given to each tween, so an iteration covers
        // the whole length of the tweens it started.
        for (int step = 0; step < 1000; ++step) stage.advance(1);
    }
    state.SetLabel("20 tweens x 1000 steps");
}
BENCHMARK(BM_ThousandTweenSteps)->Unit(benchmark::kMillisecond);

// An ad break: the game's tweens and timers on hold; each frame should cost next to nothing.
void BM_FrameWithPausedGame(benchmark::State& state) {
    lv::Stage stage;
    stage.setRoot(std::make_shared<lv::Clip>());
    for (int i = 0; i < 20; ++i) {
        lv::Clip* c = stage.root()->addChild(std::make_shared<lv::Clip>());
        lv::TweenSpec s;
        s.x = 500;
        stage.tweens().to(*c, 1000, s, stage.nowMs());
        // The callback is empty, so no work of a handler can get into the measured time.
        stage.timers().every(250, [] {}, c);
    }
    // The pause comes after the tweens and timers are set up and before the timed loop, which then
    // measures only frames on hold.
    stage.pause(*stage.root());
    for (auto _ : state) {
        stage.advance(lv::Stage::kFrameMs);
        benchmark::DoNotOptimize(stage.msUntilNextWork());
    }
    state.SetLabel("20 tweens and 20 timers paused");
}
BENCHMARK(BM_FrameWithPausedGame);

}  // namespace
