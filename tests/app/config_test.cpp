#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "app/config.hpp"

using namespace lv;

namespace {

std::string writeTemp(const std::string& text) {
    char name[] = "/tmp/larkvane-config-XXXXXX";
    int fd = mkstemp(name);
    std::FILE* f = fdopen(fd, "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
    return name;
}

TEST(Config, DefaultsPointAtTheShippedPages) {
    Config c;
    std::string error;
    ASSERT_TRUE(loadConfig("", "/game/pages", &c, &error)) << error;
    EXPECT_EQ(c.privacyPage, "file:///game/pages/privacy.html");
    EXPECT_FALSE(c.bannerUnit.empty());
}

TEST(Config, FileOverridesAndIsChecked) {
    std::string good = writeTemp(R"({"bannerUnit":"b1","pages":{"privacy":"https://example.org/p"},"ads":{"fill":0.5}})");
    Config c;
    std::string error;
    ASSERT_TRUE(loadConfig(good, "/p", &c, &error)) << error;
    EXPECT_EQ(c.bannerUnit, "b1");
    EXPECT_EQ(c.privacyPage, "https://example.org/p");
    EXPECT_DOUBLE_EQ(c.ads.fill, 0.5);
    std::remove(good.c_str());
    // Addresses that would run something, and malformed settings, are refused.
    for (const char* bad : {R"j({"pages":{"privacy":"javascript:alert(1)"}})j", R"({"pages":{"rating":"/bin/sh"}})",
                            R"({"ads":{"fill":3}})", R"({"bannerUnit":7})", "not json", "[]"}) {
        std::string f = writeTemp(bad);
        EXPECT_FALSE(loadConfig(f, "/p", &c, &error)) << bad;
        EXPECT_NE(error.find(f), std::string::npos) << error;
        std::remove(f.c_str());
    }
}

// Whatever sits at the path, loading answers at once with a reason and never reads without bound.
TEST(Config, OnlyASmallShallowRegularFileIsRead) {
    char folder[] = "/tmp/larkvane-config-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string fifo = std::string(folder) + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // with no writer, a blocking open would never return
    const std::string big = writeTemp("{}" + std::string(64 * 1024, ' '));
    const std::string deep = writeTemp(R"({"ads":{"fill":[0.5]}})");
    const std::string bracketBomb = writeTemp(std::string(30000, '[') + std::string(30000, ']'));
    struct Case {
        std::string file;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {fifo, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {folder, "a folder, not a file"},
        {std::string(folder) + "/missing", "no such file"},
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
    for (const std::string& f : {fifo, big, deep, bracketBomb}) std::remove(f.c_str());
    rmdir(folder);
}

}  // namespace
