// The walkthrough page is the player's last resort: every picture it shows must be one the build
// takes, and every link on it must lead somewhere on the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path kRoot = std::filesystem::path(LARKVANE_TEST_DATA) / ".." / "..";

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> matches(const std::string& text, const std::string& pattern) {
    std::set<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1].str());
    return found;
}

std::string page() { return readText(kRoot / "assets/pages/walkthrough.html"); }

// The scripts the build runs, as its list names them.
std::set<std::string> scriptsTheBuildRuns() {
    return matches(readText(kRoot / "cmake/WalkthroughPictures.cmake"), R"(tests/scripts/(walkthrough_pictures\w*\.script))");
}

TEST(WalkthroughPageTest, EveryPictureScriptIsRunByTheBuild) {
    const std::set<std::string> run = scriptsTheBuildRuns();
    for (const auto& entry : std::filesystem::directory_iterator(kRoot / "tests/scripts")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("walkthrough_pictures", 0) != 0) continue;
        EXPECT_EQ(run.count(name), 1u) << name << " is not in LARKVANE_WALK_SCRIPTS";
    }
}

TEST(WalkthroughPageTest, EveryPictureOnThePageIsTakenByAScript) {
    std::set<std::string> taken;
    for (const std::string& script : scriptsTheBuildRuns())
        taken.merge(matches(readText(kRoot / "tests/scripts" / script), R"((?:^|\n)shot ([\w.-]+\.png))"));
    const std::set<std::string> shown = matches(page(), R"#(src="walkthrough/([\w.-]+\.png)")#");
    ASSERT_FALSE(shown.empty());
    for (const std::string& picture : shown) EXPECT_EQ(taken.count(picture), 1u) << picture;
}

TEST(WalkthroughPageTest, EveryLinkLeadsToAPlaceOnThePage) {
    const std::string text = page();
    const std::set<std::string> places = matches(text, R"#(id="([\w-]+)")#");
    const std::set<std::string> links = matches(text, R"#(href="#([\w-]+)")#");
    ASSERT_FALSE(links.empty());
    for (const std::string& link : links) EXPECT_EQ(places.count(link), 1u) << "#" << link;
}

}  // namespace
