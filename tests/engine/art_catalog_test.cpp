#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/art_catalog.hpp"
#include "platform/picture_store.hpp"

namespace lv {
namespace {

namespace fs = std::filesystem;
using ::testing::StartsWith;

const std::string kFixtures = std::string(LARKVANE_TEST_DATA) + "/art";

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "larkvane-art-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void expectGoodCatalog(const ArtCatalog& art) {
    const PictureInfo* dot = art.picture("dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->originX, -4);
    EXPECT_EQ(dot->originY, -4);
    EXPECT_EQ(dot->width, 8);
    EXPECT_EQ(dot->height, 8);

    const SymbolDef* room = art.symbol("Room");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->frames, 3);
    EXPECT_EQ(room->labels, (std::map<std::string, int>{{"start", 1}, {"end", 3}}));
    ASSERT_EQ(room->layers.size(), 5u);
    const Placement& wall = room->layers[0];
    EXPECT_EQ(wall.picture, "panel");
    EXPECT_EQ(wall.firstFrame, 1);
    EXPECT_EQ(wall.lastFrame, 3);  // no span: the whole timeline
    const Placement& door = room->layers[1];
    EXPECT_EQ(door.symbol, "Door");
    EXPECT_EQ(door.firstFrame, 2);
    EXPECT_EQ(door.x, 10);
    EXPECT_EQ(door.y, 5);
    const Placement& peek = room->layers[3];
    EXPECT_EQ(peek.mask, "lens");
    EXPECT_EQ(peek.rotation, 90);
    EXPECT_EQ(peek.alpha, 0.5);
    EXPECT_FALSE(peek.visible);
    const Placement& hello = room->layers[4];
    ASSERT_TRUE(hello.text);
    EXPECT_EQ(*hello.text, "Hello");
    EXPECT_EQ(hello.textStyle.font, "title");
    EXPECT_EQ(hello.textStyle.size, 24);
    EXPECT_EQ(hello.textStyle.color, 0xff8000u);
    EXPECT_EQ(hello.textStyle.align, "center");
    EXPECT_EQ(hello.textStyle.width, 120);

    const SymbolDef* door2 = art.symbol("Door");
    ASSERT_NE(door2, nullptr);
    EXPECT_EQ(door2->labels.at("open"), 2);

    // A picture used as a symbol is a one-frame timeline showing just that picture.
    const SymbolDef* dotSymbol = art.symbol("dot");
    ASSERT_NE(dotSymbol, nullptr);
    EXPECT_EQ(dotSymbol->frames, 1);
    ASSERT_EQ(dotSymbol->layers.size(), 1u);
    EXPECT_EQ(dotSymbol->layers[0].picture, "dot");

    EXPECT_EQ(art.symbol("Nope"), nullptr);
    EXPECT_EQ(art.picture("Room"), nullptr);
}

TEST(ArtCatalog, SourceTreeResolvesSymbolsLabelsAndPictures) {
    std::string error;
    std::optional<ArtCatalog> art = ArtCatalog::loadSources(kFixtures + "/good", &error);
    ASSERT_TRUE(art) << error;
    expectGoodCatalog(*art);
}

TEST(ArtCatalog, BuiltTreeLoadsWhatTheSourcesSaid) {
    TempDir out;
    std::string error;
    std::optional<ArtCatalog> sources = ArtCatalog::loadSources(kFixtures + "/good", &error);
    ASSERT_TRUE(sources) << error;
    ASSERT_TRUE(sources->writeBuilt(kFixtures + "/good", out.path(), &error)) << error;
    std::optional<ArtCatalog> built = ArtCatalog::load(out.path(), &error);
    ASSERT_TRUE(built) << error;
    expectGoodCatalog(*built);
}

TEST(ArtCatalog, MalformedArtNamesTheFileAndTheReason) {
    struct Case {
        const char* dir;
        const char* file;
        const char* reason;  // the message starts with this
    };
    const Case cases[] = {
        {"bad_json", "symbols/A.json", "invalid JSON: parse error at line 1"},
        {"frames_zero", "symbols/A.json", "frames must be a whole number from 1"},
        {"span_out_of_range", "symbols/A.json", "layers[0]: span [2, 4] is outside frames 1..3"},
        {"label_out_of_range", "symbols/A.json", "label \"end\" is frame 4, outside frames 1..3"},
        {"unknown_symbol", "symbols/A.json", "layers[0]: unknown symbol \"Nope\""},
        {"unknown_picture", "symbols/A.json", "layers[0]: unknown picture \"nope\""},
        {"unknown_key", "symbols/A.json", "layers[0]: unknown key \"colour\""},
        {"text_key_on_picture", "symbols/A.json", "layers[0]: \"size\" applies only to text"},
        {"cycle", "symbols/A.json", "symbol cycle A -> B -> A"},
        {"bad_colour", "symbols/A.json", "layers[0]: color \"#12g456\" is not #rrggbb"},
        {"viewbox_mismatch", "pictures/p.svg", "height 40 does not match viewBox height 50"},
        {"mask_not_sibling", "symbols/A.json", "layers[1]: mask \"lens\" names no sibling"},
        {"mask_short_span", "symbols/A.json", "layers[1]: mask \"lens\" is not on every frame of 1..4"},
        {"name_used_twice", "symbols/A.json", "layers[1]: name \"door\" is also used by layers[0] on frame 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        std::string dir = kFixtures + "/bad/" + c.dir;
        std::string error;
        EXPECT_FALSE(ArtCatalog::loadSources(dir, &error));
        EXPECT_THAT(error, StartsWith(dir + "/" + c.file + ": " + c.reason));
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one fault, one message";
    }
}

TEST(ArtCatalog, GameArtIsBuilt) {
    std::string error;
    std::optional<ArtCatalog> art = ArtCatalog::load(LARKVANE_ART_DIR, &error);
    ASSERT_TRUE(art) << error;
    const SymbolDef* ads = art->symbol("Ads");
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->frames, 12);
    EXPECT_EQ(ads->labels.at("main"), 4);
    EXPECT_EQ(ads->labels.at("finalpages"), 12);
    ASSERT_NE(art->picture("boot_bg"), nullptr);
    EXPECT_EQ(art->picture("boot_bg")->width, 800);

    for (double scale : {1.0, 2.0}) {
        PictureStore store(LARKVANE_ART_DIR, *art, scale);
        SDL_Surface* boot = store.surface("boot_bg", &error);
        ASSERT_NE(boot, nullptr) << error;
        EXPECT_EQ(boot->w, 800 * store.density());
        EXPECT_EQ(boot->h, 480 * store.density());
    }
}

// The built "good" fixture with SDL-written pixels: dot is 8x8 at 1x, registration point at its
// centre, and its columns fade in left to right; the 2x file is opaque all over.
class PictureStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        std::optional<ArtCatalog> sources = ArtCatalog::loadSources(kFixtures + "/good", &error);
        ASSERT_TRUE(sources) << error;
        ASSERT_TRUE(sources->writeBuilt(kFixtures + "/good", out_.path(), &error)) << error;
        art_ = ArtCatalog::load(out_.path(), &error);
        ASSERT_TRUE(art_) << error;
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
                auto* px = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                px[0] = 200, px[1] = 100, px[2] = 50, px[3] = alpha(x);
            }
        std::string path = out_.path() + "/" + density + "/dot.png";
        EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    TempDir out_;
    std::optional<ArtCatalog> art_;
};

TEST_F(PictureStoreTest, OpaqueAtUsesTheOneXAlphaAtEveryDensity) {
    struct Case {
        double x, y;
        bool opaque;
    };
    const Case cases[] = {
        {-3.5, 0, false},   // column 0, alpha 0
        {-0.5, 0, false},   // column 3, alpha 15: fringe
        {0.0, 0, true},     // column 4, alpha 16
        {3.99, -4, true},   // last column, top row
        {4.0, 0, false},    // just right of the picture
        {2.0, -4.01, false}, // just above it
        {2.0, 4.0, false},  // just below it
    };
    for (double scale : {1.0, 2.0}) {
        PictureStore store(out_.path(), *art_, scale);
        for (const Case& c : cases)
            EXPECT_EQ(store.opaqueAt("dot", c.x, c.y), c.opaque) << "scale " << scale << " at " << c.x << "," << c.y;
    }
}

TEST_F(PictureStoreTest, SurfaceDensityFollowsTheOutputScale) {
    struct Case {
        double scale;
        int density;
    };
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

TEST_F(PictureStoreTest, MissingPngIsAnError) {
    PictureStore store(out_.path(), *art_, 1.0);
    std::string error;
    EXPECT_EQ(store.surface("panel", &error), nullptr);
    EXPECT_THAT(error, StartsWith(out_.path() + "/1x/panel.png: "));
    EXPECT_FALSE(store.opaqueAt("panel", 1, 1));
    EXPECT_EQ(store.surface("nope", &error), nullptr);
    EXPECT_EQ(error, out_.path() + "/1x/nope.png: picture \"nope\" is not in the art catalog");
}

}  // namespace
}  // namespace lv
