/*
 * Runs short scripts through runScript against the fixture's game and checks how each run ends:
 * its exit code, the line it stopped on and its message. Code 0 means the script ran through or
 * met quit or kill, 1 that a command or check failed in the game, 2 that a line was refused or its
 * file could not be written. Commands act on the live game, so what one run leaves is there for
 * the next in the same test, while line numbers start again at 1.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/script_runner.hpp"
#include "engine/store.hpp"
#include "platform/file_store.hpp"
#include "state/save_game.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

// Past the splash and the interstitial it ends on (closable 5 s after it shows), into a game, so
// that closing the game has something to save.
constexpr const char* kStartAGame = "wait 14500\ntapclip **/ad_close\ntapclip play_btn\ntapclip next_btn\nwait 50\n";

// Feeds script text to the runner as a stream, on whichever game the fixture holds at that moment.
// The save is judged by opening the store anew on the save folder, so it reflects what reached the
// disk and not what the game has in memory.
struct RunnerTest : GameTest {
    ScriptResult run(const std::string& text) {
        std::istringstream in(text);
        return runScript(*h, in);
    }
    bool saved() { return readGame(FileStore(h->saveDir(), "Larkvane")).ok(); }
};

TEST_F(RunnerTest, BadLinesStopWithTheirLineNumberAndCodeTwo) {
    struct Case {
        std::string script;
        int line;
        const char* reason;
    };
    // Nothing creates this folder, so opening a file below it fails.
    const std::string missing = scratch + "/no/such/folder/";
    // One point over the limit: a drag takes two points and up to 98 more, and the test of drags
    // below shows that 100 are accepted.
    std::string tooLong = "drag";  // a path of 101 points
    for (int i = 0; i < 101; ++i) tooLong += " 1 2";
    tooLong += " 100\n";
    // 16000 brackets, which with the command before them stay under the 16384 characters a line
    // may have. The line is therefore refused for its nesting and not for its length; a longer
    // value would test the wrong rule.
    const std::string deep = std::string(8000, '[') + std::string(8000, ']');
    const std::vector<Case> cases = {
        {"jump 1 2\n", 1, "unknown command"},
        {"# comment\n\nwait 10\ntap 1\n", 4, "expected 2 numbers"},
        {"tap one 2\n", 1, "not a number"},
        {"wait 10 20\n", 1, "unexpected '20'"},
        {"drag 1 2 3 4\n", 1, "expected 5 numbers"},
        {"drag 1 2 3 4 5 6\n", 1, "or 2 more for each further point"},
        {"drag 1 2 3 4 5 1e300 7\n", 1, "not in the range"},
        {tooLong, 1, "up to 98"},
        {"expect\n", 1, "missing argument"},
        {"expect frame\n", 1, "not JSON"},
        {"expect NoSuchKey 1\n", 1, "no 'NoSuchKey' in the game's state"},
        {"expect OpenArr[99] \"true\"\n", 1, "no 'OpenArr[99]'"},
        {"key home\n", 1, "known words"},
        {"set Line_Done {oops\n", 1, "not JSON"},
        {"wait nan\n", 1, "not a number"},
        {"wait -1\n", 1, "not in the range 0 to 86400000"},
        {"wait 86400001\n", 1, "not in the range"},
        {"wait 1e300\n", 1, "not in the range"},
        {"wait 9223372036854775807\n", 1, "not in the range"},
        {"wait inf\n", 1, "not in the range"},
        {"drag 1 2 3 4 -5\n", 1, "not in the range"},
        {"drag 1 2 3 4 1e300\n", 1, "not in the range"},
        {"tap 1e300 2\n", 1, "not in the range"},
        {"move 1 -1e300\n", 1, "not in the range"},
        {"give 1.5\n", 1, "whole number"},
        {"give 0\n", 1, "not in the range 1 to 41"},
        {"give 9223372036854775807\n", 1, "not in the range"},
        {"set NoSuchKey 1\n", 1, "NoSuchKey"},
        {"wait 10\nset Line_Done \"yes\"\n", 2, "Line_Done"},
        {"shot " + missing + "x.png\n", 1, "cannot write"},
        {"state " + missing + "x.json\n", 1, "cannot write"},
        {"shot /dev/full\n", 1, "cannot write /dev/full"},
        {"state /dev/full\n", 1, "cannot write /dev/full"},
        {"set Line_Done " + deep + "\n", 1, "value is nested deeper than 2 levels"},
        {"expect frame " + deep + "\n", 1, "value is nested deeper than 2 levels"},
        {"expect frame 1e400\n", 1, "value is a number too large: 1e400"},
        {"expect frame NaN\n", 1, "value is not JSON at line 1, column 1: invalid literal"},
        {"wait 10\n" + std::string(16 * 1024 + 1, '#') + "\n", 2, "longer than 16384 characters"},
    };
    for (const Case& c : cases) {
        ScriptResult r = run(c.script);
        EXPECT_EQ(r.exitCode, kScriptBadLine) << c.script;
        EXPECT_EQ(r.line, c.line) << c.script;
        // The number is checked in the message as well as in the result's field, since the two
        // could disagree.
        EXPECT_NE(r.message.find("line " + std::to_string(c.line) + ": "), std::string::npos) << r.message;
        EXPECT_NE(r.message.find(c.reason), std::string::npos) << c.script << ": " << r.message;
    }
}

// A disk that fills up mid-picture: the run stops as for any file that cannot be written, and no
// cut-short picture is left to pass for one.
TEST_F(RunnerTest, APictureTheDiskCannotHoldStopsTheRunAndLeavesNoFile) {
    const std::string file = scratch + "/full.png";
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Without this, the first write past the limit would raise SIGXFSZ, whose default action ends
    // the whole test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
    rlimit small = saved;
    // Only the soft limit is lowered. An unprivileged process may raise that again up to the hard
    // limit, but could not restore a lowered hard limit.
    small.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const ScriptResult r = run("shot " + file + "\n");
    // Restored before any check, because the limit covers the whole process and would also cut
    // short a test report written to a file. The signal's handler comes back after the limit, so
    // no write can meet the small limit with the default action in force.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(r.exitCode, kScriptBadLine) << r.message;
    EXPECT_NE(r.message.find("cannot write " + file), std::string::npos) << r.message;
    EXPECT_FALSE(std::filesystem::exists(file));
}

// The ends themselves belong to the ranges: a wait of 86400000 ms, one day, runs here, while
// 86400001 is refused among the bad lines above.
TEST_F(RunnerTest, DurationsAndPointsAtTheEndsOfTheirRangesAreTaken) {
    ScriptResult r = run("wait 0\nwait 86400000\ndrag -800 -480 1600 960 0\ntap 0 0\n");
    EXPECT_EQ(r.exitCode, kScriptDone) << r.message;
}

TEST_F(RunnerTest, DragTakesTwoOrMorePointsAndEndsOnTheLast) {
    std::string hundred = "drag";
    // Point i is (i, 2i), so the hundredth is (99, 198). The duration is added in the table below,
    // making 201 numbers: pairs for the points and one left over.
    for (int i = 0; i < 100; ++i) hundred += " " + std::to_string(i) + " " + std::to_string(2 * i);
    struct Case {
        std::string line;
        Point last;
    };
    for (const Case& c : std::vector<Case>{{"drag 10 20 30 40 0\n", {30, 40}},
                                           {"drag 10 20 30 40 50 60 100\n", {50, 60}},
                                           {"drag 10 20 30 40 30 40 50 60 500\n", {50, 60}},
                                           {hundred + " 1000\n", {99, 198}}}) {
        ScriptResult r = run(c.line);
        ASSERT_EQ(r.exitCode, kScriptDone) << c.line << ": " << r.message;
        // The pointer stays where the drag let go, so its place afterwards shows which point was
        // taken as the last. A duration mistaken for a coordinate would show up here.
        EXPECT_DOUBLE_EQ(h->stage().pointer().x, c.last.x) << c.line;
        EXPECT_DOUBLE_EQ(h->stage().pointer().y, c.last.y) << c.line;
    }
}

TEST_F(RunnerTest, ExpectPassesOnTheValueOfTheStateAndFailsWithCodeOneOtherwise) {
    ScriptResult r = run("expect frame 1\nexpect Line_Done false\nexpect OpenArr[1] \"false\"   # the way up\n");
    EXPECT_EQ(r.exitCode, kScriptDone) << r.message;
    r = run("set Line_Done true\nexpect Line_Done true\nexpect frame 12\n");
    EXPECT_EQ(r.exitCode, kScriptCheckFailed);
    EXPECT_EQ(r.line, 3);
    EXPECT_NE(r.message.find("line 3: frame is 1, not 12"), std::string::npos) << r.message;
}

TEST_F(RunnerTest, SetAndStateGoThroughTheLiveRecord) {
    std::string file = h->saveDir() + "/state.json";
    // The malformed tap after quit would give code 2 if it were reached, so code 0 also shows that
    // quit ends the run.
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

// A clip that is not there is a failure in the game, code 1; a key the state does not have makes
// the line itself bad, code 2.
TEST_F(RunnerTest, FailingCommandsReportWhy) {
    ScriptResult r = run("tapclip NoSuchClip\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.message.find("NoSuchClip"), std::string::npos);
    r = run("set NoSuchKey 1\n");
    EXPECT_EQ(r.exitCode, 2);
}

TEST_F(RunnerTest, AFailedCheckOfTheGameIsCodeOneWithItsLine) {
    ScriptResult r = run(std::string(kStartAGame) + "tapclip Up_btn\n");  // no way up from the main view
    EXPECT_EQ(r.exitCode, kScriptCheckFailed);
    EXPECT_EQ(r.line, 6);
    EXPECT_NE(r.message.find("line 6: 'Up_btn' is hidden"), std::string::npos) << r.message;
}

TEST_F(RunnerTest, WinnableFailsOnlyOnceSomethingIsOutOfReach) {
    EXPECT_EQ(run(std::string(kStartAGame) + "winnable\n").exitCode, 0);
    // Carries on in the game the first run started and found winnable, so the failure comes from
    // this one change.
    ScriptResult r = run("set KeyTakeArr[2] \"true\"\nwinnable\n");  // key2 gone with the knife box shut
    EXPECT_EQ(r.exitCode, kScriptCheckFailed);
    EXPECT_NE(r.message.find("line 2: out of reach: Symbol92_536 lock at a2: it needs item 36 (key2)"), std::string::npos)
        << r.message;
}

TEST_F(RunnerTest, QuitSavesAsClosingTheWindowDoesAndKillSavesNothing) {
    struct Case {
        const char* ending;
        bool saved;
        bool killProcess;
    };
    for (const Case& c : std::vector<Case>{{"quit", true, false}, {"kill", false, true}}) {
        // A new game in a folder of its own for each ending; otherwise the save made by quit could
        // still be found when kill is checked.
        boot(scratch + "/" + c.ending);
        const std::string after = scratch + "/" + c.ending + ".json";
        ScriptResult r = run(std::string(kStartAGame) + c.ending + "\nstate " + after + "\n");
        EXPECT_EQ(r.exitCode, kScriptDone) << c.ending << ": " << r.message;
        EXPECT_EQ(r.line, 6) << c.ending;
        // The runner only reports the kill in its result and leaves ending the process to its
        // caller, which is why this test survives to look at it.
        EXPECT_EQ(r.killProcess, c.killProcess) << c.ending;
        EXPECT_EQ(saved(), c.saved) << c.ending;
        EXPECT_FALSE(std::filesystem::exists(after)) << c.ending << ": the line after it ran";
    }
}

}  // namespace
