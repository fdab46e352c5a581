#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/art_catalog.hpp"
#include "platform/art_build.hpp"
#include "platform/picture_store.hpp"
#include "support/good_art.hpp"
#include "support/temp_dir.hpp"

namespace lv {
namespace {

namespace fs = std::filesystem;
using ::testing::StartsWith;

// Where taps on the dot below land.
struct DotHit {
    double x, y;
    bool opaque;
};
constexpr DotHit kDotHits[] = {
    {-3.5, 0, false},    // column 0, alpha 0
    {-0.5, 0, false},    // column 3, alpha 15: fringe
    {0.0, 0, true},      // column 4, alpha 16
    {3.99, -4, true},    // last column, top row
    {4.0, 0, false},     // just right of the picture
    {2.0, -4.01, false}, // just above it
    {2.0, 4.0, false},   // just below it
};

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtrForTest = std::unique_ptr<SDL_Surface, FreeSurface>;

// The built "good" fixture with SDL-written pixels: dot is 8x8 at 1x, registration point at its
// centre, and its columns fade in left to right; the 2x file is opaque all over.
class PictureStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        std::optional<ArtCatalog> sources = ArtCatalog::loadSources(kArtFixtures + "/good", &error);
        ASSERT_TRUE(sources) << error;
        ASSERT_TRUE(writeBuiltArt(*sources, kArtFixtures + "/good", out_.path(), &error)) << error;
        art_ = ArtCatalog::load(out_.path(), &error);
        ASSERT_TRUE(art_) << error;
        // Columns 3 and 4 straddle the limit: alpha 15 still counts as transparent, 16 as opaque.
        const std::uint8_t columnAlpha[8] = {0, 0, 0, 15, 16, 128, 255, 255};
        writePng("1x", 8, [&](int x) { return columnAlpha[x]; });
        writePng("2x", 16, [](int) { return std::uint8_t(255); });
    }

    template <typename Alpha>
    void writePng(const std::string& density, int size, Alpha alpha) {
        fs::create_directories(out_.path() + "/" + density);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr) << SDL_GetError();
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Rows are stepped by pitch, which is in bytes and may exceed size * 4. RGBA32
                // means the byte order red, green, blue, alpha on every platform.
                auto* px = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                px[0] = 200, px[1] = 100, px[2] = 50, px[3] = alpha(x);
            }
        std::string path = out_.path() + "/" + density + "/dot.png";
        // A failed save is noted without leaving the function, so the surface is still freed.
        EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    TempDir out_;
    std::optional<ArtCatalog> art_;
};

TEST_F(PictureStoreTest, OpaqueAtUsesTheOneXAlphaAtEveryDensity) {
    for (double scale : {1.0, 2.0}) {
        PictureStore store(out_.path(), *art_, scale);
        for (const DotHit& c : kDotHits)
            EXPECT_EQ(store.opaqueAt("dot", c.x, c.y), c.opaque) << "scale " << scale << " at " << c.x << "," << c.y;
    }
}

// The loader's thread makes the mask ahead; the tap then reads no file, and lands as it would
// have on a mask made on the spot.
TEST_F(PictureStoreTest, AMaskMadeOnAnotherThreadIsTheOneTapsRead) {
    for (double scale : {1.0, 2.0}) {
        PictureStore store(out_.path(), *art_, scale);
        std::thread([&] { store.prepareMask("dot"); }).join();
        fs::rename(out_.path() + "/1x/dot.png", out_.path() + "/dot.png");
        for (const DotHit& c : kDotHits)
            EXPECT_EQ(store.opaqueAt("dot", c.x, c.y), c.opaque) << "scale " << scale << " at " << c.x << "," << c.y;
        fs::rename(out_.path() + "/dot.png", out_.path() + "/1x/dot.png");
    }
}

TEST_F(PictureStoreTest, SurfaceDensityFollowsTheOutputScale) {
    struct Case {
        double scale;
        int density;
    };
    // A scale between densities takes the larger file: 1.25 gives density 2 and a surface 16
    // pixels wide.
    for (Case c : {Case{1.0, 1}, Case{1.25, 2}, Case{2.0, 2}}) {
        PictureStore store(out_.path(), *art_, c.scale);
        EXPECT_EQ(store.density(), c.density);
        std::string error;
        SDL_Surface* dot = store.surface("dot", &error);
        ASSERT_NE(dot, nullptr) << error;
        EXPECT_EQ(dot->w, 8 * c.density);
        EXPECT_EQ(dot->format->format, Uint32(SDL_PIXELFORMAT_RGBA32));
        EXPECT_EQ(store.surface("dot"), dot) << "cached";
    }
}

// Installed art is squeezed to WebP, beside which no PNG is left; a WebP wins wherever both are.
TEST_F(PictureStoreTest, ReadsTheSqueezedWebpBeforeThePng) {
    const std::string png = out_.path() + "/1x/dot.png", webp = out_.path() + "/1x/dot.webp";
    writePng("1x", 8, [](int) { return std::uint8_t(255); });
    ASSERT_EQ(std::system(("cwebp -quiet -lossless " + png + " -o " + webp).c_str()), 0);
    writePng("1x", 8, [](int) { return std::uint8_t(0); });
    PictureStore store(out_.path(), *art_, 1.0);
    EXPECT_TRUE(store.opaqueAt("dot", -3.5, 0)) << "drawn from the WebP";
    fs::remove(png);
    PictureStore webpOnly(out_.path(), *art_, 1.0);
    std::string error;
    ASSERT_NE(webpOnly.surface("dot", &error), nullptr) << error;
}

// "panel" is in the catalog but has no PNG, while "nope" is not in the catalog at all. Both give
// null with the path in front of the message, and a hit test on the unloadable picture answers
// false.
TEST_F(PictureStoreTest, MissingPngIsAnError) {
    PictureStore store(out_.path(), *art_, 1.0);
    std::string error;
    EXPECT_EQ(store.surface("panel", &error), nullptr);
    EXPECT_THAT(error, StartsWith(out_.path() + "/1x/panel.png: "));
    EXPECT_FALSE(store.opaqueAt("panel", 1, 1));
    EXPECT_EQ(store.surface("nope", &error), nullptr);
    EXPECT_EQ(error, out_.path() + "/1x/nope.png: picture \"nope\" is not in the art catalog");
}

// A page fetches most of its art after the first frame: a file that was missing opens once the
// store forgets that it was.
TEST_F(PictureStoreTest, AFileThatArrivesLaterOpensOnceItsFailureIsForgotten) {
    const std::string png = out_.path() + "/1x/dot.png";
    fs::rename(png, png + ".away");
    PictureStore store(out_.path(), *art_, 1.0);
    EXPECT_EQ(store.surface("dot"), nullptr);
    fs::rename(png + ".away", png);
    EXPECT_EQ(store.surface("dot"), nullptr) << "the failure is remembered";
    store.forgetFailures();
    EXPECT_NE(store.surface("dot"), nullptr);
}

// Pixels decoded elsewhere (a page's worker) give the hit test its mask: no tap opens the file.
TEST_F(PictureStoreTest, AMaskLearntFromPixelsDecodedElsewhereAnswersTapsWithoutTheFile) {
    fs::remove(out_.path() + "/1x/dot.png");
    struct Case {
        Uint32 format;
        int side;
        bool learnt;
    };
    for (Case c : {Case{SDL_PIXELFORMAT_RGBA32, 8, true}, Case{SDL_PIXELFORMAT_ARGB8888, 8, true},
                   Case{SDL_PIXELFORMAT_RGBA32, 16, false}}) {
        PictureStore store(out_.path(), *art_, 1.0);
        SurfacePtrForTest pixels{SDL_CreateRGBSurfaceWithFormat(0, c.side, c.side, 32, c.format)};
        ASSERT_TRUE(pixels) << SDL_GetError();
        for (int y = 0; y < c.side; ++y)
            for (int x = c.side / 2; x < c.side; ++x)
                static_cast<std::uint8_t*>(pixels->pixels)[y * pixels->pitch + x * 4 + 3] = 255;  // the right half
        store.learnMask("dot", pixels.get());
        EXPECT_EQ(store.opaqueAt("dot", 1, 0), c.learnt) << c.format << " " << c.side;
        EXPECT_FALSE(store.opaqueAt("dot", -1, 0));
    }
}

}  // namespace
}  // namespace lv
