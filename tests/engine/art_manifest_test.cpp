/*
 * Turns a manifest into text and parses it back, then feeds the parser text it must refuse. A
 * refusal returns nothing and fills in a reason that ends by asking for a rebuild.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/art_manifest.hpp"

namespace lv {
namespace {

using ::testing::EndsWith;
using ::testing::StartsWith;

TEST(ArtManifest, TextReadsBackAsWritten) {
    ArtManifest written;
    written.pictures["dot"] = PictureInfo{"dot", -4, -4.5, 8, 9};
    written.pictures["wall"] = PictureInfo{"wall", 0, 0, 800, 480};
    written.symbols = {"Door", "Room"};
    std::string reason;
    std::optional<ArtManifest> read = parseArtManifest(artManifestText(written), &reason);
    ASSERT_TRUE(read) << reason;
    EXPECT_EQ(read->symbols, written.symbols);
    ASSERT_EQ(read->pictures.size(), 2u);
    const PictureInfo& dot = read->pictures.at("dot");
    EXPECT_EQ(dot.name, "dot");
    EXPECT_EQ(dot.originX, -4);
    // A fraction must survive the text form, and -4.5 is exact in binary, so plain equality works.
    EXPECT_EQ(dot.originY, -4.5);
    EXPECT_EQ(dot.width, 8);
    EXPECT_EQ(dot.height, 9);
}

TEST(ArtManifest, AManifestFromElsewhereAsksForARebuild) {
    // In order: no JSON at all, no symbols, a picture without its height, and symbols given as a
    // string instead of a list.
    const char* cases[] = {
        "",
        R"({"pictures": {}})",
        R"({"pictures": {"dot": {"originX": 0, "originY": 0, "width": 8}}, "symbols": []})",
        R"({"pictures": {}, "symbols": "Room"})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        std::string reason;
        EXPECT_FALSE(parseArtManifest(text, &reason));
        EXPECT_THAT(reason, StartsWith("malformed manifest ("));
        EXPECT_THAT(reason, EndsWith("); rebuild the art"));
    }
}

}  // namespace
}  // namespace lv
