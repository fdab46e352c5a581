/*
 * Loads art in both of its forms: source trees from the test fixtures, through loadSources, and
 * the game's built art, through load. Good sources must give the expected catalog, and broken ones
 * no catalog but a one-line error. The built art is also taken on to PictureStore, to show that a
 * catalogued picture can be turned into a surface.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/art_catalog.hpp"
#include "platform/picture_store.hpp"
#include "support/good_art.hpp"

namespace lv {
namespace {

using ::testing::StartsWith;

TEST(ArtCatalog, SourceTreeResolvesSymbolsLabelsAndPictures) {
    std::string error;
    std::optional<ArtCatalog> art = ArtCatalog::loadSources(kArtFixtures + "/good", &error);
    ASSERT_TRUE(art) << error;
    expectGoodCatalog(*art);
}

TEST(ArtCatalog, MalformedArtNamesTheFileAndTheReason) {
    struct Case {
        const char* dir;
        const char* file;
        const char* reason;  // the message starts with this
    };
    // Each folder is a small source tree with one fault. Some reasons give the numbers that clash:
    // span [2, 4] on a symbol of 3 frames ends one frame too late.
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
        std::string dir = kArtFixtures + "/bad/" + c.dir;
        std::string error;
        EXPECT_FALSE(ArtCatalog::loadSources(dir, &error));
        // The path comes first, then the reason, as in ".../bad/cycle/symbols/A.json: symbol cycle
        // A -> B -> A". Only the start is compared, so detail after it, such as the JSON parser's
        // own words, may vary.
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
        // Sizes follow the density the store reports, not the scale asked for, so the store may
        // choose its own density. At a density of 2 the surface would be 1600 by 960.
        EXPECT_EQ(boot->w, 800 * store.density());
        EXPECT_EQ(boot->h, 480 * store.density());
    }
}

}  // namespace
}  // namespace lv
