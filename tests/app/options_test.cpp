#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.hpp"

using namespace lv;

namespace {

ParsedOptions parse(std::vector<std::string> args) {
    args.insert(args.begin(), "larkvane");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return parseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(Options, DefaultsAndFlags) {
    ParsedOptions p = parse({});
    ASSERT_TRUE(p.options);
    EXPECT_DOUBLE_EQ(p.options->scale, 1.5);
    p = parse({"--scale", "2", "--mute", "--fullscreen", "--save-dir", "/tmp/x"});
    ASSERT_TRUE(p.options);
    EXPECT_DOUBLE_EQ(p.options->scale, 2);
    EXPECT_TRUE(p.options->mute);
    EXPECT_TRUE(p.options->fullscreen);
    EXPECT_EQ(p.options->saveDir, "/tmp/x");
}

TEST(Options, HelpAndVersionEndWellMisuseIsCodeTwo) {
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    for (const Case& c : std::vector<Case>{{{"--help"}, 0},
                                           {{"--version"}, 0},
                                           {{"--scale", "9"}, 2},
                                           {{"--scale", "big"}, 2},
                                           {{"--headless"}, 2},
                                           {{"--config", "/no/such/file"}, 2},
                                           {{"--what"}, 2}}) {
        ParsedOptions p = parse(c.args);
        EXPECT_FALSE(p.options) << c.args[0];
        EXPECT_EQ(p.exitCode, c.code) << c.args[0];
        EXPECT_FALSE(p.message.empty()) << c.args[0];
    }
}

}  // namespace
