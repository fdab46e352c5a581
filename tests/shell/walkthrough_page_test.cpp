// The walkthrough page is the player's last resort: every picture it shows must be one the build
// takes, and every link on it must lead somewhere on the page.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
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

bool nameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'; }

// The names that stand right after each `prefix` (at the start of a line only, if asked) and end
// with `suffix`. A plain scan: the library's regex trips GCC 12's warnings under the sanitizers.
std::set<std::string> namesAfter(const std::string& text, const std::string& prefix, const std::string& suffix,
                                 bool lineStart = false) {
    std::set<std::string> found;
    for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
        if (lineStart && at > 0 && text[at - 1] != '\n') continue;
        std::size_t end = at + prefix.size();
        while (end < text.size() && nameChar(text[end])) ++end;
        const std::string name = text.substr(at + prefix.size(), end - at - prefix.size());
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            found.insert(name);
    }
    return found;
}

std::string page() { return readText(kRoot / "assets/pages/walkthrough.html"); }

// The scripts the build runs, as its list names them.
std::set<std::string> scriptsTheBuildRuns() {
    std::set<std::string> scripts;
    for (const std::string& name : namesAfter(readText(kRoot / "cmake/WalkthroughPictures.cmake"), "tests/scripts/", ".script"))
        if (name.rfind("walkthrough_pictures", 0) == 0) scripts.insert(name);
    return scripts;
}

TEST(WalkthroughPageTest, EveryPictureScriptIsRunByTheBuild) {
    const std::set<std::string> run = scriptsTheBuildRuns();
    for (const auto& entry : std::filesystem::directory_iterator(kRoot / "tests/scripts")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("walkthrough_pictures", 0) != 0) continue;
        EXPECT_EQ(run.count(name), 1u) << name << " is not in LARKVANE_WALK_SCRIPTS";
    }
}

// The scripts take PNG shots; the page shows each squeezed to a WebP of the same name.
TEST(WalkthroughPageTest, EveryPictureOnThePageIsTakenByAScript) {
    std::set<std::string> taken;
    for (const std::string& script : scriptsTheBuildRuns())
        for (std::string shot : namesAfter(readText(kRoot / "tests/scripts" / script), "shot ", ".png", true))
            taken.insert(shot.replace(shot.size() - 4, 4, ".webp"));
    const std::set<std::string> shown = namesAfter(page(), "src=\"walkthrough/", ".webp");
    ASSERT_FALSE(shown.empty());
    for (const std::string& picture : shown) EXPECT_EQ(taken.count(picture), 1u) << picture;
    EXPECT_EQ(namesAfter(page(), "src=\"walkthrough/", ".png"), std::set<std::string>{}) << "shipped as .webp";
}

TEST(WalkthroughPageTest, EveryLinkLeadsToAPlaceOnThePage) {
    const std::string text = page();
    const std::set<std::string> places = namesAfter(text, "id=\"", "");
    const std::set<std::string> links = namesAfter(text, "href=\"#", "");
    ASSERT_FALSE(links.empty());
    for (const std::string& link : links) EXPECT_EQ(places.count(link), 1u) << "#" << link;
}

}  // namespace
