/*
 * Feeds argument lists to the command-line parser and checks the three things it hands back:
 * options, an exit code and a message. Options are present when the program should go on. Help,
 * version and misuse leave them empty and are told apart by the code, 0 or 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.hpp"

using namespace lv;

namespace {

// The insert comes first because it can move the strings, and argv holds pointers into them. The
// name in front counts too, so {"--scale", "2"} arrives as three arguments.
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
        const char* says;
    };
    // The number cases differ in how they fail: "inf" reads as a number and falls to the range
    // check, while "nan" and "2x" are refused as no number at all.
    for (const Case& c : std::vector<Case>{{{"--help"}, 0, "--scale"},
                                           {{"--version"}, 0, "larkvane"},
                                           {{"--scale", "9"}, 2, "'9' is not in the range 0.5 to 6"},
                                           {{"--scale", "inf"}, 2, "not in the range"},
                                           {{"--scale", "big"}, 2, "'big' is not a number"},
                                           {{"--scale", "nan"}, 2, "'nan' is not a number"},
                                           {{"--scale", "2x"}, 2, "not a number"},
                                           {{"--headless"}, 2, "go together"},
                                           {{"--trace-taps"}, 2, "--trace-taps goes with --headless"},
                                           {{"--config", "/no/such/file"}, 2, "/no/such/file"},
                                           {{"--what"}, 2, "--what"}}) {
        ParsedOptions p = parse(c.args);
        EXPECT_FALSE(p.options) << c.args.back();
        EXPECT_EQ(p.exitCode, c.code) << c.args.back();
        EXPECT_NE(p.message.find(c.says), std::string::npos) << c.args.back() << ": " << p.message;
    }
}

}  // namespace
