/*
 * Builds small stages of solid-coloured pictures, draws them with SDL's software renderer into a
 * surface in memory, and judges the result by reading single pixels back. SolidPictures hands the
 * renderer its surfaces and gives the clips the picture records they point at. The fixture adds
 * clips under the root or the overlay, draw() renders and flushes, and at(), black() and
 * redWidth() then read the target, so a change to the stage shows up in them after another draw().
 * Checks on curved, blended or glowing pixels use tolerances, and plain fills are compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/renderer.hpp"
#include "support/temp_dir.hpp"

using namespace lv;

namespace {

// Held as int, so add() narrows each channel to Uint8 before SDL sees it.
struct Rgb {
    int r, g, b;
};

// Solid pictures made in memory, at one pixel per design unit.
class SolidPictures : public SurfaceSource {
public:
    // Adding a name again replaces its surface, while clips that hold the earlier PictureInfo keep
    // a valid pointer to it. The size is cut to whole pixels for the surface but kept as given in
    // the info.
    const PictureInfo* add(const std::string& name, double w, double h, Rgb color) {
        SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, int(w), int(h), 32, SDL_PIXELFORMAT_RGBA32)};
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, Uint8(color.r), Uint8(color.g), Uint8(color.b), 255));
        surfaces_[name] = std::move(s);
        return &infos_.emplace_back(PictureInfo{name, 0, 0, w, h});
    }
    // The pointer is borrowed: the map still owns the surface. An unknown name gives null.
    SDL_Surface* surface(const std::string& name) override {
        auto it = surfaces_.find(name);
        return it == surfaces_.end() ? nullptr : it->second.get();
    }
    int density() const override { return 1; }
    void release(const std::string&) override {}  // the test keeps its pictures

private:
    std::map<std::string, SurfacePtr> surfaces_;
    // A deque, because adding at its end leaves pointers to the earlier elements valid; a vector
    // could move them as it grows.
    std::deque<PictureInfo> infos_;  // clips point at these
};

// Members are built in the order written, and later ones use earlier ones: pictures before red and
// blue, target before sdl, and sdl, pictures and text before renderer. Keep that order when adding
// a member.
struct RendererTest : ::testing::Test {
    static constexpr int kW = 200, kH = 150;
    SolidPictures pictures;
    const PictureInfo* red = pictures.add("red", 20, 20, {255, 0, 0});
    const PictureInfo* blue = pictures.add("blue", 20, 20, {0, 0, 255});
    SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32)};
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target.get());
    TextRenderer text;
    std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>(sdl, pictures, text);
    Stage stage;

    void SetUp() override {
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        stage.setRoot(std::make_shared<Clip>());
        stage.setTextMeasure(&text);
    }
    // The Renderer was built on sdl, so it goes first. The target surface outlives both, as it is
    // freed with the fixture's members.
    void TearDown() override {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
    }

    // A null picture makes a bare container, used for groups, text and lines. The clip is returned
    // so that a test can go on setting it up.
    Clip* add(Clip* parent, const PictureInfo* picture, double x, double y) {
        Clip* c = parent->addChild(std::make_shared<Clip>());
        if (picture) c->setPicture(picture);
        c->setPosition(x, y);
        return c;
    }
    Clip* root() { return stage.root(); }
    // SDL may hold draw commands back in a batch; without the flush the pixels read next could
    // still be the old ones.
    void draw() {
        renderer->draw(stage);
        SDL_RenderFlush(sdl);
    }
    // RGBA32 means the bytes lie as r, g, b, a on every platform, so they are read one at a time.
    // Rows are stepped by pitch, which may be wider than the pixels. x and y must lie inside the
    // target.
    Rgb at(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(target->pixels) + y * target->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    bool black(int x, int y) const {
        Rgb c = at(x, y);
        return c.r == 0 && c.g == 0 && c.b == 0;
    }
    // Leftmost to rightmost red pixel on row y; 0 when none.
    int redWidth(int y) const {
        // Both start at -1 because column 0 is a real answer. Gaps are counted in: red from 50 to
        // 149 gives 149 - 50 + 1 = 100, whatever lies between.
        int first = -1, last = -1;
        for (int x = 0; x < kW; ++x)
            if (at(x, y).r > 128) {
                if (first < 0) first = x;
                last = x;
            }
        return first < 0 ? 0 : last - first + 1;
    }
};

// The picture covers 10 to 30 both ways, so the three black points lie before it, to its right and
// below it.
TEST_F(RendererTest, PictureShowsWhereItIsPlacedOnBlack) {
    add(root(), red, 10, 10);
    draw();
    Rgb c = at(15, 15);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 0);
    EXPECT_TRUE(black(5, 5));
    EXPECT_TRUE(black(35, 15));
    EXPECT_TRUE(black(15, 35));
}

// Blue covers x from 10 to 30 and red from 20 to 40. At 25 they overlap and blue must win; at 35
// there is red alone.
TEST_F(RendererTest, OverlayTierIsDrawnAboveTheGame) {
    add(stage.overlay(), blue, 10, 10);
    add(root(), red, 20, 10);  // added later, still under the overlay
    draw();
    EXPECT_EQ(at(25, 15).b, 255);
    EXPECT_EQ(at(35, 15).r, 255);
}

// Both the position and the size double: 10 becomes 20, and 20 units become 40 pixels. Unscaled,
// the picture would end at 30 and the point at 58 would be black.
TEST_F(RendererTest, OutputScaleScalesTheWholeStage) {
    renderer->setOutputScale(2);
    add(root(), red, 10, 10);  // covers 20..60 in pixels
    draw();
    EXPECT_EQ(at(21, 21).r, 255);
    EXPECT_EQ(at(58, 58).r, 255);
    EXPECT_TRUE(black(17, 30));
    EXPECT_TRUE(black(62, 30));
}

TEST_F(RendererTest, AlphaMultipliesDownTheTree) {
    struct Case {
        double parent, child;
        int red;
    };
    // Expected red is 255 times both alphas: 0.5 x 0.5 x 255 is about 64. The tolerance of 3 takes
    // up rounding along the way. Each group is removed again, or the next case would blend over
    // it.
    for (const Case& k : {Case{1, 0.5, 128}, Case{0.5, 0.5, 64}, Case{0.5, 1, 128}}) {
        SCOPED_TRACE(std::to_string(k.parent) + " x " + std::to_string(k.child));
        Clip* group = add(root(), nullptr, 0, 0);
        group->setAlpha(k.parent);
        add(group, red, 10, 10)->setAlpha(k.child);
        draw();
        EXPECT_NEAR(at(15, 15).r, k.red, 3);
        root()->removeChild(group);
    }
}

// The second half makes the picture itself visible again, so what hides it there is its parent
// alone.
TEST_F(RendererTest, HiddenClipOrHiddenParentDrawsNothing) {
    Clip* group = add(root(), nullptr, 0, 0);
    Clip* pic = add(group, red, 10, 10);
    pic->setVisible(false);
    draw();
    EXPECT_TRUE(black(15, 15));
    pic->setVisible(true);
    group->setVisible(false);
    draw();
    EXPECT_TRUE(black(15, 15));
}

// The mask covers 30 to 50. Both black points lie inside the big red picture, so it is the mask
// that removes them, and blue at 0 inside shows that the mask's own picture was not painted.
TEST_F(RendererTest, MaskClipsToItsBoundsAndIsNotDrawn) {
    Clip* big = add(root(), red, 0, 0);
    big->setScale(5);  // 0..100
    Clip* mask = add(root(), blue, 30, 30);
    big->setMask(mask);
    draw();
    Rgb inside = at(35, 35);
    EXPECT_EQ(inside.r, 255);
    EXPECT_EQ(inside.b, 0);
    EXPECT_TRUE(black(15, 15));
    EXPECT_TRUE(black(70, 70));
}

// A point (u, v) of the bar lands at (60 - v, 10 + u), so (50, 60) is its inside point u = 50, v =
// 10. Without the turn (90, 15) would be red.
TEST_F(RendererTest, RotatedClipLandsWhereItsTransformSays) {
    Clip* bar = add(root(), red, 60, 10);
    bar->setScaleX(3);  // 60 x 20 before turning
    bar->setRotation(90);
    draw();
    // Turned a quarter clockwise about (60, 10): x from 40 to 60, y from 10 to 70.
    EXPECT_EQ(at(50, 60).r, 255);
    EXPECT_TRUE(black(90, 15));
    EXPECT_TRUE(black(65, 40));
}

TEST_F(RendererTest, TextDrawsInsideItsMeasuredBox) {
    Clip* label = add(root(), nullptr, 20, 30);
    TextStyle style;
    style.size = 24;
    style.color = 0x00ff00;
    label->setTextStyle(style);
    label->setText("Hello");
    // The box is relative to the clip's position, hence the 20 and 30 added to it below.
    Rect box = text.measure("Hello", style);
    ASSERT_GT(box.w, 20);
    draw();
    int green = 0, outside = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // One pixel of slack on each side allows for softened glyph edges.
            bool in = x >= 20 + box.x - 1 && x < 20 + box.right() + 1 && y >= 30 + box.y - 1 && y < 30 + box.bottom() + 1;
            Rgb c = at(x, y);
            if (!in && !black(x, y)) ++outside;
            if (in && c.g > 100 && c.r == 0 && c.b == 0) ++green;
        }
    EXPECT_GT(green, 30);
    EXPECT_EQ(outside, 0);
}

// A second Renderer draws on the same SDL renderer. The fonts' paths lead nowhere, yet layout
// still needs a width above zero.
TEST_F(RendererTest, MissingFontDrawsNoTextAndStillMeasures) {
    TextRenderer noFonts(TextRenderer::Fonts{"/nonexistent/title.ttf", "/nonexistent/body.ttf"});
    Renderer r(sdl, pictures, noFonts);
    add(root(), nullptr, 20, 30)->setText("Hello");
    r.draw(stage);
    SDL_RenderFlush(sdl);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_TRUE(black(x, y)) << x << "," << y;
    EXPECT_GT(noFonts.measure("Hello", TextStyle{}).w, 0);
}

TEST_F(RendererTest, GlowColoursItsSide) {
    struct Case {
        const char* name;
        bool inner, onContainer;
        Point coloured, notColoured;  // offsets from the picture's top-left corner (picture is 40 x 40)
    };
    const Case cases[] = {
        {"outer", false, false, {42, 20}, {60, 20}},
        {"outer on a container", false, true, {-3, 20}, {-20, 20}},
        {"inner", true, false, {1, 20}, {20, 20}},
    };
    // The picture is 40 x 40 with its corner at (60, 50) and has no green of its own, so green can
    // come from the glow alone. For the outer case the offset 42 is x = 102, two pixels past the
    // right edge at 100, and 60 is x = 120, beyond the glow's reach.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Clip* group = add(root(), nullptr, 60, 50);
        Clip* pic = add(group, red, 0, 0);
        pic->setScale(2);
        Glow glow;
        glow.color = 0x00ff00;
        glow.blurX = glow.blurY = 8;
        glow.strength = 2;
        glow.inner = k.inner;
        (k.onContainer ? group : pic)->setGlow(glow);
        draw();
        EXPECT_GT(at(60 + int(k.coloured.x), 50 + int(k.coloured.y)).g, 60);
        EXPECT_LT(at(60 + int(k.notColoured.x), 50 + int(k.notColoured.y)).g, 8);
        if (k.inner) {
            EXPECT_TRUE(black(60 - 2, 50 + 20));  // nothing outside the shape
        }
        root()->removeChild(group);
    }
}

// The card runs from x = 50 to 150. Turned by 60 degrees it would be 100 x cos 60 = 50 wide
// without perspective; the bounds 30 and 75 leave room for what perspective adds or takes away.
TEST_F(RendererTest, TurnedAboutTheYAxisDrawsNarrower) {
    root()->setPerspective(Perspective{55, {100, 70}});  // looking straight at the card's right half
    Clip* card = add(root(), red, 50, 60);
    card->setScaleX(5);  // 100 x 20
    draw();
    EXPECT_EQ(redWidth(70), 100);
    card->setRotationY(60);
    draw();
    int turned = redWidth(70);
    EXPECT_GT(turned, 30);
    EXPECT_LT(turned, 75);
}

// A stroke 6 wide is centred on its path, so at y = 40 it covers 37 to 43 and 46 is clear. The
// textured stroke is checked near both ends and in the middle, and x = 115 shows that the pattern
// stops with the line at 110.
TEST_F(RendererTest, LinesAreStrokesOfTheirWidth) {
    Clip* solid = add(root(), nullptr, 0, 0);
    solid->lines().lineStyle(6, 0xff0000);
    solid->lines().moveTo(10, 40);
    solid->lines().lineTo(110, 40);
    Clip* textured = add(root(), nullptr, 0, 0);
    textured->lines().lineStyle(6, 0xff0000);
    textured->lines().lineTexture("blue");
    textured->lines().moveTo(10, 80);
    textured->lines().lineTo(110, 80);  // five repeats of the 20-unit picture
    draw();
    EXPECT_EQ(at(60, 40).r, 255);
    EXPECT_TRUE(black(60, 46));
    for (int x : {12, 50, 108}) EXPECT_EQ(at(x, 80).b, 255) << x;
    EXPECT_TRUE(black(60, 86));
    EXPECT_TRUE(black(115, 80));
}

// The file is decoded again instead of merely looked for, so a damaged PNG fails too. Its size
// must be that of the whole target, not of the picture drawn.
TEST_F(RendererTest, ScreenshotIsAPngOfTheOutput) {
    add(root(), red, 10, 10);
    draw();
    TempDir dir("larkvane-renderer");
    const std::string path = dir.path() + "/shot.png";
    ASSERT_TRUE(saveScreenshot(sdl, path));
    SurfacePtr shot{IMG_Load(path.c_str())};
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, kW);
    EXPECT_EQ(shot->h, kH);
}

}  // namespace
