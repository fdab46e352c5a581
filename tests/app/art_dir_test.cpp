/*
 * Checks which folder findArtDir settles on for a given binary folder. Each test has Layout build
 * a fresh temporary tree, passes its bin path with a trailing slash, and compares the folder
 * returned, or the message left when neither place has a manifest.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/art_dir.hpp"
#include "support/temp_dir.hpp"

using namespace lv;

namespace fs = std::filesystem;

namespace {

// A binary in <root>/bin with manifests in the given folders under <root>.
struct Layout {
    explicit Layout(const std::vector<std::string>& manifests) {
        fs::create_directories(root() / "bin/art");  // a folder without a manifest is not the art
        for (const std::string& m : manifests) {
            fs::create_directories(root() / m);
            std::ofstream(root() / m / "manifest.json") << "{}";
        }
    }
    fs::path root() const { return temp.path(); }
    std::string binDir() const { return (root() / "bin").string() + "/"; }
    TempDir temp;
};

TEST(ArtDir, BesideTheBinaryFirstThenTheSharedFolder) {
    struct Case {
        std::vector<std::string> manifests;
        const char* found;
    };
    // The last row has a manifest in both places, so it pins the order; the second leaves bin/art
    // present but empty, so the search has to go on to share/larkvane.
    for (const Case& c : std::vector<Case>{{{"bin/art"}, "bin/art"},
                                           {{"share/larkvane"}, "share/larkvane"},
                                           {{"bin/art", "share/larkvane"}, "bin/art"}}) {
        Layout layout(c.manifests);
        std::string error;
        auto dir = findArtDir(layout.binDir(), &error);
        ASSERT_TRUE(dir) << error;
        EXPECT_EQ(*dir, (layout.root() / c.found).string());
    }
}

TEST(ArtDir, NeitherFolderNamesBoth) {
    // The manifest sits one level below share/larkvane, and the search must not descend to it.
    Layout layout({"share/larkvane/art"});
    std::string error;
    EXPECT_FALSE(findArtDir(layout.binDir(), &error));
    EXPECT_EQ(error, "no art found in " + (layout.root() / "bin/art").string() + " nor in " +
                         (layout.root() / "share/larkvane").string() +
                         " (set LARKVANE_ART_DIR to the folder holding manifest.json)");
}

}  // namespace
