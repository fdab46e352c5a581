#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/harness.hpp"
#include "app/script_runner.hpp"

using namespace lv;

namespace {

struct RunnerTest : ::testing::Test {
    std::unique_ptr<Harness> h;
    void SetUp() override {
        std::string error;
        HarnessSetup s;
        s.artDir = LARKVANE_ART_DIR;
        h = Harness::boot(s, &error);
        ASSERT_TRUE(h) << error;
    }
    ScriptResult run(const std::string& text) {
        std::istringstream in(text);
        return runScript(*h, in);
    }
};

TEST_F(RunnerTest, BadLinesStopWithTheirLineNumberAndCodeTwo) {
    struct Case {
        const char* script;
        int line;
    };
    for (const Case& c : std::vector<Case>{{"jump 1 2\n", 1},
                                           {"# comment\n\nwait 10\ntap 1\n", 4},
                                           {"tap one 2\n", 1},
                                           {"wait 10 20\n", 1},
                                           {"drag 1 2 3 4\n", 1},
                                           {"key home\n", 1},
                                           {"set Line_Done {oops\n", 1},
                                           {"wait nan\n", 1}}) {
        ScriptResult r = run(c.script);
        EXPECT_EQ(r.exitCode, 2) << c.script;
        EXPECT_EQ(r.line, c.line) << c.script;
        EXPECT_NE(r.message.find("line " + std::to_string(c.line)), std::string::npos) << r.message;
    }
}

TEST_F(RunnerTest, SetAndStateGoThroughTheLiveRecord) {
    std::string file = h->saveDir() + "/state.json";
    ScriptResult r = run("set OpenArr[1] \"true\"\nset Line_Done true   # a comment\nstate " + file + "\nquit\ntap x\n");
    ASSERT_EQ(r.exitCode, 0) << r.message;
    std::ifstream in(file);
    nlohmann::json state = nlohmann::json::parse(in);
    EXPECT_EQ(state["OpenArr"][1], "true");
    EXPECT_EQ(state["Line_Done"], true);
    EXPECT_EQ(state["frame"], 1);
    EXPECT_TRUE(state["held"].is_array());
    EXPECT_EQ(state.size(), 137u);  // every stored key, the frame and the held items
}

TEST_F(RunnerTest, FailingCommandsReportWhy) {
    ScriptResult r = run("tapclip NoSuchClip\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.message.find("NoSuchClip"), std::string::npos);
    r = run("set NoSuchKey 1\n");
    EXPECT_EQ(r.exitCode, 1);
}

}  // namespace
