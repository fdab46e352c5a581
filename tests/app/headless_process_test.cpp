// The game binary run headless as its own process, for the ways a process ends.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/store.hpp"
#include "platform/file_store.hpp"
#include "state/my_var.hpp"
#include "state/save_game.hpp"
#include "support/temp_dir.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Past the splash and the interstitial it ends on (closable 5 s after it shows), into a game.
constexpr const char* kStartAGame = "wait 14500\ntapclip **/ad_close\ntapclip play_btn\ntapclip next_btn\nwait 50\n";

class HeadlessProcessTest : public ::testing::Test {
protected:
    lv::TempDir scratchDir{"larkvane-process"};
    const std::string scratch = scratchDir.path();
    const std::string saveDir = scratch + "/save";

    // Starts the game on a script, with the signals' default actions whatever this process inherited.
    pid_t start(const std::string& script) {
        const std::string file = scratch + "/run.script";
        std::ofstream(file) << script;
        return spawn(file, "");
    }

    // Runs the game on the script at `path` to its end, its errors into `errors`; the wait status.
    int runScriptFile(const std::string& path, const std::string& errors) {
        const pid_t pid = spawn(path, errors);
        return pid ? finish(pid) : -1;
    }

    // The game on the script file at `path`, its stderr into `errors` unless that is empty.
    pid_t spawn(const std::string& path, const std::string& errors) {
        std::vector<std::string> args{LARKVANE_BINARY, "--headless", "--script", path, "--save-dir", saveDir};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t all, none;
        sigfillset(&all);
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attr, &all);
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!errors.empty())
            posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        int failed = posix_spawn(&pid, LARKVANE_BINARY, &actions, &attr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
        EXPECT_EQ(failed, 0) << LARKVANE_BINARY;
        return failed ? 0 : pid;
    }

    // Waits until `file` appears, or the process ends first (its status, else -1).
    static int waitForFile(pid_t pid, const std::string& file) {
        int status = 0;
        while (!fs::exists(file)) {
            if (waitpid(pid, &status, WNOHANG) == pid) return status;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return -1;
    }

    static int finish(pid_t pid) {
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }

    bool saved() {
        return lv::readGame(lv::FileStore(saveDir, "Larkvane")).ok();
    }
};

TEST_F(HeadlessProcessTest, EndsAtOnceOnTerminalSignalsWithoutSaving) {
    // Two hundred days of game time: far longer than it takes to send the signal.
    // The wait lets the save that follows entering the hall happen first; the file it wrote is then
    // removed, so any file found afterwards was written on the signal.
    std::string script = std::string(kStartAGame) + "wait 1000\nstate " + scratch + "/ready.json\n";
    for (int i = 0; i < 200; ++i) script += "wait 86400000\n";
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        fs::remove_all(saveDir);
        fs::remove(scratch + "/ready.json");
        pid_t pid = start(script);
        ASSERT_NE(pid, 0);
        ASSERT_EQ(waitForFile(pid, scratch + "/ready.json"), -1) << strsignal(sig) << ": ended before the waits";
        fs::remove(saveDir + "/Larkvane.json");
        kill(pid, sig);
        int status = finish(pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig)
            << strsignal(sig) << ": status " << status;
        EXPECT_FALSE(saved()) << strsignal(sig);
    }
}

TEST_F(HeadlessProcessTest, QuitSavesAndEndsWellKillEndsAsACrashWithNothingSaved) {
    struct Case {
        const char* ending;
        bool killed;
        bool saved;
    };
    for (const Case& c : std::vector<Case>{{"quit", false, true}, {"kill", true, false}}) {
        fs::remove_all(saveDir);
        const std::string after = scratch + "/after.json";
        pid_t pid = start(std::string(kStartAGame) + c.ending + "\nstate " + after + "\n");
        ASSERT_NE(pid, 0);
        int status = finish(pid);
        if (c.killed)
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << c.ending << ": status " << status;
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.ending << ": status " << status;
        EXPECT_EQ(saved(), c.saved) << c.ending;
        EXPECT_FALSE(fs::exists(after)) << c.ending << ": the line after it ran";
    }
}

// The script is read whole before the game boots, so what sits at the path cannot stall the run
// or fill memory: it is refused with exit code 2 and the reason. (The options refuse a folder or
// a missing file before this.)
TEST_F(HeadlessProcessTest, OnlyABoundedRegularScriptFileIsRead) {
    const std::string huge = scratch + "/huge.script";
    std::ofstream(huge).close();
    fs::resize_file(huge, 16 * 1024 * 1024 + 1);  // sparse: nothing is written
    const std::string fifo = scratch + "/fifo.script";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string script;
        const char* reason;
    } cases[] = {
        {"/dev/zero", "not a regular file"},
        {fifo, "not a regular file"},  // with no writer, reading it would wait for ever
        {huge, "larger than 16777216 bytes"},
    };
    for (const auto& c : cases) {
        const std::string errors = scratch + "/stderr.txt";
        const int status = runScriptFile(c.script, errors);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << c.script << ": status " << status;
        std::ifstream in(errors);
        const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(said.find("cannot read " + c.script + ": " + c.reason), std::string::npos) << said;
    }
}

}  // namespace
