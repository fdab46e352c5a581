/*
 * Drives the texture cache, the picture preparation and the renderer through a software renderer
 * that draws into an 800 by 480 surface. The picture source counts how often each name is asked
 * for, and the tests read the cache's behaviour from those counts: a picture still held keeps its
 * count, one that was dropped raises it when next drawn. The frame numbers passed in are the clock
 * that tells the cache what was drawn longest ago.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/renderer.hpp"

using namespace lv;

namespace {

// Opaque pictures at one pixel per design unit, counting how often each one's pixels are asked for.
class CountingPictures : public SurfaceSource {
public:
    // The pointer returned stays good while this source lives, because a deque does not move its
    // elements when it grows at the end. Clips can therefore keep it while more pictures are
    // added.
    const PictureInfo* add(const std::string& name, int w, int h) {
        SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)};
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
        surfaces_[name] = std::move(s);
        return &infos_.emplace_back(PictureInfo{name, 0, 0, double(w), double(h)});
    }
    SDL_Surface* surface(const std::string& name) override {
        // Counted before the lookup, so that asking for a name without pixels counts too.
        ++asked[name];
        auto it = surfaces_.find(name);
        // The map keeps ownership; the caller only borrows the surface.
        return it == surfaces_.end() ? nullptr : it->second.get();
    }
    int density() const override { return 1; }
    void release(const std::string&) override {}
    void prepareHitMask(const std::string& name) override { masked.push_back(name); }

    std::map<std::string, int> asked;
    std::vector<std::string> masked;  // by the loader's thread, read once it has settled

private:
    std::map<std::string, SurfacePtr> surfaces_;
    std::deque<PictureInfo> infos_;
};

struct TextureCacheTest : ::testing::Test {
    CountingPictures pictures;
    // Must stay declared above sdl, whose initializer draws on it. TearDown destroys the renderer
    // before this surface is freed.
    SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGBA32)};
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target.get());
    TextRenderer text;

    void SetUp() override { ASSERT_NE(sdl, nullptr) << SDL_GetError(); }
    void TearDown() override { SDL_DestroyRenderer(sdl); }

    void addScreens(int n) {
        for (int i = 0; i < n; ++i)
            pictures.add("screen" + std::to_string(i), int(Stage::kWidth), int(Stage::kHeight));
    }
};

TEST_F(TextureCacheTest, HoldsAsManyScreensAtEveryOutputScale) {
    const int kept = static_cast<int>(TextureCache::kScreensKept);
    addScreens(kept + 1);
    for (double scale : {1.0, 2.0}) {
        TextureCache cache(sdl, pictures, text);
        cache.setPixelsPerUnit(scale);
        // The counts outlive each cache, so they start afresh for each scale.
        pictures.asked.clear();
        std::uint64_t frame = 0;
        // The first round loads every screen and the second must find them all still held, which
        // is why each count stays at 1.
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < kept; ++i) ASSERT_TRUE(cache.picture("screen" + std::to_string(i), ++frame));
        for (int i = 0; i < kept; ++i) EXPECT_EQ(pictures.asked["screen" + std::to_string(i)], 1) << scale << " " << i;
        cache.picture("screen" + std::to_string(kept), ++frame);  // one more: the least recently drawn goes
        // The second round left screen0 as the one drawn longest ago, so the extra screen pushed
        // it out and this draw loads it a second time.
        cache.picture("screen0", ++frame);
        EXPECT_EQ(pictures.asked["screen0"], 2) << scale;
        EXPECT_EQ(pictures.asked["screen1"], 1) << scale;
    }
}

TEST_F(TextureCacheTest, WithinTheFrameBeforeWhatWasDrawnFirstGoesFirst) {
    const int kept = static_cast<int>(TextureCache::kScreensKept);
    addScreens(kept + 1);
    pictures.add("bar", 800, 50);
    TextureCache cache(sdl, pictures, text);
    // Each frame draws its rooms, then the bar over them; the last frame brings a new room.
    for (std::uint64_t frame = 1; frame <= 2; ++frame) {
        // Frame 1 draws screens 0 to kept - 1, frame 2 only the new one. When that one is loaded
        // the bar has not been drawn in frame 2 yet, so it shares its last frame with the old
        // rooms and only the order within frame 1 can save it.
        const int first = frame == 1 ? 0 : kept;
        for (int i = first; i < (frame == 1 ? kept : kept + 1); ++i) cache.picture("screen" + std::to_string(i), frame);
        cache.picture("bar", frame);
        cache.endFrame(frame);
    }
    EXPECT_EQ(pictures.asked["bar"], 1);
    cache.picture("screen0", 3);
    EXPECT_EQ(pictures.asked["screen0"], 2);  // the room drawn first made way for the new one
}

// A picture without pixels is asked for once, until the cache is told to forget it (art arrived).
TEST_F(TextureCacheTest, AMissingPictureIsAskedForAgainOnlyOnceForgotten) {
    TextureCache cache(sdl, pictures, text);
    EXPECT_FALSE(cache.picture("later", 1));
    EXPECT_FALSE(cache.picture("later", 2));
    EXPECT_EQ(pictures.asked["later"], 1);
    // Having pixels in the source is not enough: the cache goes on remembering the miss until
    // forgetMissing.
    pictures.add("later", 10, 10);
    cache.forgetMissing();
    EXPECT_TRUE(cache.picture("later", 3));
    EXPECT_EQ(pictures.asked["later"], 2);
}

TEST_F(TextureCacheTest, WhatATapMayShowNextGoesLast) {
    const int kept = static_cast<int>(TextureCache::kScreensKept);
    addScreens(kept + 1);
    TextureCache cache(sdl, pictures, text);
    std::uint64_t frame = 0;
    for (int i = 0; i < kept; ++i) cache.picture("screen" + std::to_string(i), ++frame);
    // screen0 is already held; naming it here moves it behind screen1 in the order of leaving, so
    // screen1 makes way for the new screen.
    cache.prepareAhead({"screen0"});  // the way back, drawn longest ago
    cache.picture("screen" + std::to_string(kept), ++frame);
    cache.picture("screen0", ++frame);
    cache.picture("screen1", ++frame);
    EXPECT_EQ(pictures.asked["screen0"], 1);
    EXPECT_EQ(pictures.asked["screen1"], 2);
}

// Resized or not, a picture comes out in the textures' channel order with its colours intact.
TEST(PreparedPictureTest, KeepsTheColoursInTheTexturesFormat) {
    // The second factor is 0.75, which turns a width of 8 into 6.
    for (double factor : {1.0, 1.5 / 2}) {
        SurfacePtr rgba{SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_RGBA32)};
        SDL_FillRect(rgba.get(), nullptr, SDL_MapRGBA(rgba->format, 200, 100, 50, 128));
        PreparedPicture made = preparePicture(std::move(rgba), factor, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(made.pixels) << factor;
        EXPECT_EQ(made.pixels->format->format, SDL_PIXELFORMAT_ARGB8888);
        EXPECT_EQ(made.pixels->w, factor == 1.0 ? 8 : 6);
        EXPECT_FALSE(made.opaque);
        Uint8 r, g, b, a;
        SDL_GetRGBA(*static_cast<Uint32*>(made.pixels->pixels), made.pixels->format, &r, &g, &b, &a);
        // The surface is one flat colour, so resizing must not change any channel. The extra
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        EXPECT_EQ((std::array<int, 4>{r, g, b, a}), (std::array<int, 4>{200, 100, 50, 128})) << factor;
    }
}

TEST_F(TextureCacheTest, PicturesOutsideTheTargetAreNeverLoaded) {
    Renderer renderer(sdl, pictures, text);
    Stage stage;
    stage.setRoot(std::make_shared<Clip>());
    struct Case {
        const char* name;
        double x, y;
        bool loaded;
    };
    // Each picture is 20 by 20. The one at x 790 reaches 810 and so crosses the right edge at 800,
    // while the one at y 490 starts below the bottom edge at 480.
    const Case cases[] = {
        {"parked left", -500, 100, false}, {"panel above", 0, -700, false}, {"below", 100, 490, false},
        {"half in", 790, 100, true},       {"inside", 100, 100, true},
    };
    for (const Case& c : cases) {
        Clip* clip = stage.root()->addChild(std::make_shared<Clip>());
        clip->setPicture(pictures.add(c.name, 20, 20));
        clip->setPosition(c.x, c.y);
    }
    renderer.draw(stage);
    // Uses count() because indexing the map would insert the very name whose absence is tested.
    for (const Case& c : cases) EXPECT_EQ(pictures.asked.count(c.name) == 1, c.loaded) << c.name;
}

}  // namespace

TEST_F(TextureCacheTest, PicturesPreparedAheadHaveTheirHitMasksMadeToo) {
    addScreens(2);
    TextureCache cache(sdl, pictures, text);
    cache.prepareAhead({"screen0", "screen1"});
    cache.endFrame(1);
    // Fatal on a timeout, since the loader's thread could still be writing the list read next.
    ASSERT_TRUE(cache.settle(5000));
    EXPECT_EQ(pictures.masked, (std::vector<std::string>{"screen0", "screen1"}));
}
