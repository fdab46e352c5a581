/*
 * Checks how loadConfig turns a settings file into a Config, and which page addresses
 * openableAddress lets through. Apart from the test of the defaults, the tests write real files
 * into a temporary folder, load them and compare the fields or the error, mostly word for word, so
 * rewording a message or moving a limit means changing rows here too. From the ads test on,
 * loadText does the writing and loading and strips the file name from the error, so the tables
 * hold only the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "app/config.hpp"
#include "app/page_address.hpp"
#include "support/temp_dir.hpp"

using namespace lv;

namespace {

TEST(Config, DefaultsPointAtTheShippedPages) {
    Config c;
    std::string error;
    // An empty file name means no settings file: the load succeeds on defaults, with the privacy
    // page built from the folder in the second argument.
    ASSERT_TRUE(loadConfig("", "/game/pages", &c, &error)) << error;
    EXPECT_EQ(c.privacyPage, "file:///game/pages/privacy.html");
    EXPECT_FALSE(c.bannerUnit.empty());
}

TEST(Config, FileOverridesAndIsChecked) {
    TempDir dir("larkvane-config");
    std::string good = dir.write("good.json", R"({"bannerUnit":"b1","pages":{"privacy":"https://example.org/p"},"ads":{"fill":"random","fillRate":0.5}})");
    Config c;
    std::string error;
    ASSERT_TRUE(loadConfig(good, "/p", &c, &error)) << error;
    EXPECT_EQ(c.bannerUnit, "b1");
    EXPECT_EQ(c.privacyPage, "https://example.org/p");
    EXPECT_DOUBLE_EQ(c.ads.fillRate, 0.5);
    // Addresses that would run something, and malformed settings, are refused.
    for (const char* bad : {R"j({"pages":{"privacy":"javascript:alert(1)"}})j", R"({"pages":{"rating":"/bin/sh"}})",
                            R"({"ads":{"fill":3}})", R"({"bannerUnit":7})", "not json", "[]"}) {
        std::string f = dir.write("bad.json", bad);
        EXPECT_FALSE(loadConfig(f, "/p", &c, &error)) << bad;
        EXPECT_NE(error.find(f), std::string::npos) << error;
    }
}

// Whatever sits at the path, loading answers at once with a reason and never reads without bound.
TEST(Config, OnlyASmallShallowRegularFileIsRead) {
    TempDir dir("larkvane-config");
    const std::string folder = dir.path();
    const std::string fifo = folder + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // with no writer, a blocking open would never return
    // Valid JSON of 2 + 65536 = 65538 bytes, so nothing but its size can be the reason to refuse
    // it.
    const std::string big = dir.write("big.json", "{}" + std::string(64 * 1024, ' '));
    // The outer object, the ads object and the list make three levels, one over the limit, so
    // depth has to be reported ahead of the wrong type of fill.
    const std::string deep = dir.write("deep.json", R"({"ads":{"fill":[0.5]}})");
    // These 60000 bytes stay under the 65536 limit, which leaves the depth check to stop them.
    const std::string bracketBomb = dir.write("brackets.json", std::string(30000, '[') + std::string(30000, ']'));
    struct Case {
        std::string file;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {fifo, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {folder, "a folder, not a file"},
        {folder + "/missing", "no such file"},
        {big, "larger than 65536 bytes"},
        {deep, "nested deeper than 2 levels"},
        {bracketBomb, "nested deeper than 2 levels"},
    };
    for (const Case& c : cases) {
        Config config;
        std::string error;
        EXPECT_FALSE(loadConfig(c.file, "/p", &config, &error)) << c.file;
        EXPECT_EQ(error, c.file + ": " + c.reason);
    }
}

}  // namespace

namespace {

struct Loaded {
    bool ok;
    Config config;
    std::string error;
};

// Writes the text to a settings file in a fresh folder and loads it with /p as the pages folder. A
// failed load is returned, not asserted, so callers can test for either outcome.
Loaded loadText(const std::string& text) {
    TempDir dir("larkvane-config");
    const std::string f = dir.write("settings.json", text);
    Loaded l;
    l.ok = loadConfig(f, "/p", &l.config, &l.error);
    // substr throws std::out_of_range when the message is shorter than the prefix, so a load error
    // has to begin with the file name, a colon and a space.
    if (!l.ok) l.error = l.error.substr(f.size() + 2);  // without "<file>: "
    return l;
}

TEST(Config, AdSectionSetsTheSimulationWithinItsRanges) {
    const Loaded good = loadText(R"({"ads":{"fill":"never","failureReason":"network error","latencyMs":1500,
        "interstitialCloseMs":3000,"interstitialAutoCloseMs":8000,"rewardedMs":12000,"seed":42,"fillRate":0.25}})");
    ASSERT_TRUE(good.ok) << good.error;
    const SimulatedAdConfig& a = good.config.ads;
    EXPECT_EQ(a.fill, AdFill::Never);
    EXPECT_EQ(a.failureReason, "network error");
    EXPECT_DOUBLE_EQ(a.latencyMs, 1500);
    EXPECT_DOUBLE_EQ(a.interstitialCloseMs, 3000);
    EXPECT_DOUBLE_EQ(a.interstitialAutoCloseMs, 8000);
    EXPECT_DOUBLE_EQ(a.rewardedMs, 12000);
    EXPECT_EQ(a.seed, 42u);
    EXPECT_DOUBLE_EQ(a.fillRate, 0.25);
    // An empty ads section must leave the built-in values alone; the latency is compared with a
    // plain 600, so a changed default fails here.
    const SimulatedAdConfig defaults;
    EXPECT_EQ(loadText(R"({"ads":{}})").config.ads.fill, defaults.fill);
    EXPECT_DOUBLE_EQ(loadText("{}").config.ads.latencyMs, 600);

    // Each row breaks one setting and expects the full message, range included: 1e9 is above the
    // 60000 allowed for interstitialCloseMs, and 0 is below the 500 that interstitialAutoCloseMs
    // starts at.
    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {R"({"ads":{"fill":0.5}})", R"(ads.fill must be "always", "never" or "random")"},
        {R"({"ads":{"fill":"sometimes"}})", R"(ads.fill must be "always", "never" or "random")"},
        {R"({"ads":{"fillRate":1.5}})", "ads.fillRate must be a number from 0 to 1"},
        {R"({"ads":{"latencyMs":-1}})", "ads.latencyMs must be a number from 0 to 60000"},
        {R"({"ads":{"latencyMs":"600"}})", "ads.latencyMs must be a number from 0 to 60000"},
        {R"({"ads":{"interstitialCloseMs":1e9}})", "ads.interstitialCloseMs must be a number from 0 to 60000"},
        {R"({"ads":{"interstitialAutoCloseMs":0}})", "ads.interstitialAutoCloseMs must be a number from 500 to 120000"},
        {R"({"ads":{"rewardedMs":true}})", "ads.rewardedMs must be a number from 1000 to 120000"},
        {R"({"ads":{"seed":-3}})", "ads.seed must be a whole number from 0 to 4294967295"},
        {R"({"ads":{"seed":2.5}})", "ads.seed must be a whole number from 0 to 4294967295"},
        {R"({"ads":{"failureReason":""}})", "ads.failureReason must be text of 1 to 80 characters without control characters"},
        {R"({"ads":{"failureReason":"a\nb"}})", "ads.failureReason must be text of 1 to 80 characters without control characters"},
        {R"({"ads":{"failAll":true}})", "ads.failAll is not a setting"},
        {R"({"ads":[]})", "ads must be an object"},
    };
    for (const auto& c : bad) {
        const Loaded l = loadText(c.text);
        EXPECT_FALSE(l.ok) << c.text;
        EXPECT_EQ(l.error, c.error) << c.text;
    }
}

// The desktop's opener picks a program by what an address names, so only web pages and existing
// local HTML files may pass; a query or a fragment would be cut off and the file before it run.
TEST(Config, PagesAreWebAddressesOrExistingLocalPagesOnly) {
    const TempDir dir("larkvane-pages");
    const std::string d = dir.path();
    for (const char* name : {"/rate.html", "/rate.htm", "/my page.html", "/evil.sh", "/evil.sh#.html"})
        std::ofstream(d + name) << "x";
    std::filesystem::create_directory(d + "/folder.html");
    // The two links differ in their target: link.html leads to a .sh file and is refused,
    // alias.html leads to an HTML file and passes, keeping the link's own name in the address.
    std::filesystem::create_symlink(d + "/evil.sh", d + "/link.html");
    std::filesystem::create_symlink(d + "/rate.html", d + "/alias.html");
    const struct {
        std::string setting;
        std::string address;  // empty: refused
    } cases[] = {
        {"https://example.org/rate", "https://example.org/rate"},
        {"http://example.org/", "http://example.org/"},
        {"https://example.org:8443/a?b#c", "https://example.org:8443/a?b#c"},
        {"file://" + d + "/rate.html", "file://" + d + "/rate.html"},
        {d + "/rate.htm", "file://" + d + "/rate.htm"},
        {"file://" + d + "/my%20page.html", "file://" + d + "/my%20page.html"},
        {d + "/alias.html", "file://" + d + "/alias.html"},
        {"https://", ""},
        {"https:///rate", ""},
        {"https://user@example.org/", ""},
        {"https://example.org:99999/", ""},
        {"https://example.org:/", ""},
        {"javascript:alert(1)", ""},
        {"/bin/sh", ""},
        {"file:///usr/bin/xterm", ""},
        {d + "/evil.sh#.html", ""},
        {"file://" + d + "/evil.sh?.html", ""},
        {"file://" + d + "/evil.sh%23.html", "file://" + d + "/evil.sh%23.html"},  // the file of that name
        {"file:///etc/passwd#x.htm", ""},
        {d + "/missing.html", ""},
        {d + "/folder.html", ""},
        {d + "/link.html", ""},
        {"file://" + d + "/rate%2.html", ""},
        {"file://" + d + "/rate.html%00.sh", ""},
        {"rate.html", ""},
        {"file://host" + d + "/rate.html", ""},
        {"https://example.org/a b", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> expected =
            c.address.empty() ? std::nullopt : std::optional<std::string>(c.address);
        // Each setting is tried twice, by openableAddress itself and as pages.walkthrough in a
        // file, and both must give the same verdict.
        EXPECT_EQ(openableAddress(c.setting), expected) << c.setting;
        // The setting is pasted into the JSON unescaped, so a row with a quote or a backslash
        // could fail as broken JSON before its address is looked at.
        const Loaded l = loadText(R"({"pages":{"walkthrough":")" + c.setting + "\"}}");
        EXPECT_EQ(l.ok, expected.has_value()) << c.setting;
        if (l.ok) EXPECT_EQ(l.config.walkthroughPage, c.address);
        else EXPECT_NE(l.error.find("pages.walkthrough must be"), std::string::npos) << l.error;
    }
}

// A typo in a key, or a value no JSON reader can hold, is named rather than passed over.
TEST(Config, UnknownKeysAndBrokenJsonSayWhatIsWrong) {
    // Columns count from 1: in the NaN row 19 characters come before the bad value, so it is
    // reported at column 20. Key names are case-sensitive, so Ads is unknown, and 1e400 is
    // well-formed JSON but beyond the largest double, about 1.8e308.
    const struct {
        std::string text;
        const char* error;
    } bad[] = {
        {R"({"bannerUnitt":"b"})", "bannerUnitt is not a setting"},
        {R"({"bannerUnit":"b","Ads":{}})", "Ads is not a setting"},
        {R"({"pages":{"help":"https://example.org/"}})", "pages.help is not a setting"},
        {R"({"ads":{"fillRate":NaN}})", "not JSON at line 1, column 20: invalid literal"},
        {R"({"ads":{"latencyMs":1e400}})", "a number too large: 1e400"},
        {"{\"bannerUnit\":\"\xff\"}", "not JSON at line 1, column 16: invalid string: ill-formed UTF-8 byte"},
        {R"({"bannerUnit":"b")", "not JSON at line 1, column 18: unexpected end of input; expected '}'"},
        {"[]", "not a JSON object"},
    };
    for (const auto& c : bad) {
        const Loaded l = loadText(c.text);
        EXPECT_FALSE(l.ok) << c.text;
        EXPECT_EQ(l.error, c.error) << c.text;
    }
}

}  // namespace
