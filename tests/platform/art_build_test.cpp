/*
 * Checks the way from art sources to a built tree and back: the good fixture is read, written into
 * a temporary folder and loaded again, and a blocked copy shows what a failed build leaves behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/art_catalog.hpp"
#include "platform/art_build.hpp"
#include "support/good_art.hpp"
#include "support/temp_dir.hpp"

namespace lv {
namespace {

namespace fs = std::filesystem;
using ::testing::StartsWith;

TEST(ArtBuild, BuiltTreeLoadsWhatTheSourcesSaid) {
    TempDir out;
    std::string error;
    std::optional<ArtCatalog> sources = ArtCatalog::loadSources(kArtFixtures + "/good", &error);
    ASSERT_TRUE(sources) << error;
    ASSERT_TRUE(writeBuiltArt(*sources, kArtFixtures + "/good", out.path(), &error)) << error;
    std::optional<ArtCatalog> built = ArtCatalog::load(out.path(), &error);
    ASSERT_TRUE(built) << error;
    expectGoodCatalog(*built);
}

TEST(ArtBuild, AFailedCopyLeavesNoManifestAndNoTempFiles) {
    TempDir out;
    std::string error;
    std::optional<ArtCatalog> sources = ArtCatalog::loadSources(kArtFixtures + "/good", &error);
    ASSERT_TRUE(sources) << error;
    // A directory standing at the file's own path makes just this copy fail, and creating it also
    // creates symbols/, which the loop at the end walks through.
    const std::string blocked = out.path() + "/symbols/Room.json";
    fs::create_directories(blocked);  // a folder where the copy has to go
    EXPECT_FALSE(writeBuiltArt(*sources, kArtFixtures + "/good", out.path(), &error));
    // The text in brackets comes from the system and varies, so only the start is compared.
    EXPECT_THAT(error, StartsWith(blocked + ": cannot write ("));
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one fault, one message";
    EXPECT_FALSE(fs::exists(out.path() + "/manifest.json"));
    for (const fs::directory_entry& entry : fs::directory_iterator(out.path() + "/symbols"))
        EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace lv
