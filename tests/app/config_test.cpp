#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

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

}  // namespace
