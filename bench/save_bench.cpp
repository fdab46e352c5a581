// Saving a whole game (all keys, fsync included) next to a bare write + fsync + rename of the same
// bytes, and reading a save back with every check.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/store.hpp"
#include "platform/file_store.hpp"
#include "state/my_var.hpp"
#include "state/save_game.hpp"

namespace {

namespace fs = std::filesystem;

// mkdtemp writes the unique name over the X's in place, so the string returned is the real folder.
// A failure aborts, as no benchmark here can run without it. The caller removes the folder.
std::string tempDir() {
    std::string pattern = (fs::temp_directory_path() / "lv-save-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// The main object's fields and the bar's, as a game under way holds them.
struct AGame {
    lv::MyVar record;
    lv::AdsFields fields;
    lv::HeldItems held;
};

AGame aGame() {
    AGame g;
    g.record.lastFrame = 8;
    g.record.OpenArr[1] = true;
    g.held.array = {14, 9, 40, 2};
    g.fields.score = 2100;
    return g;
}

// The temporary file lies in the same folder as its target, which keeps the rename within one file
// system. Its data is synced before the rename, so the final name never points at bytes not yet on
// disk.
void bareWriteFsyncRename(const std::string& dir, const std::string& bytes) {
    const std::string tmp = dir + "/bare.tmp", path = dir + "/bare.json";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
    ::rename(tmp.c_str(), path.c_str());
    // The rename is a change to the folder, so the folder needs its own fsync to make the new name
    // durable.
    int d = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(d);
    ::close(d);
}

// Each iteration saves the game, then writes the very same bytes the bare way; the counter
// save_vs_bare is the ratio of the two (target: at most 1.5).
void BM_SaveGameVersusBareWrite(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::string dir = tempDir();
    lv::FileStore store(dir, "Larkvane");
    const AGame g = aGame();
    lv::putGame(store, g.record, g.fields, g.held);
    store.flush();
    std::ifstream in(dir + "/Larkvane.json");
    std::stringstream text;
    text << in.rdbuf();
    const std::string bytes = text.str();
    Clock::duration saving{}, bare{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        lv::putGame(store, g.record, g.fields, g.held);
        benchmark::DoNotOptimize(store.flush());
        auto t1 = Clock::now();
        bareWriteFsyncRename(dir, bytes);
        auto t2 = Clock::now();
        saving += t1 - t0;
        bare += t2 - t1;
    }
    state.counters["save_us"] = std::chrono::duration<double, std::micro>(saving).count() / state.iterations();
    state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bare).count() / state.iterations();
    state.counters["save_vs_bare"] = std::chrono::duration<double>(saving) / std::chrono::duration<double>(bare);
    fs::remove_all(dir);
}
BENCHMARK(BM_SaveGameVersusBareWrite)->Unit(benchmark::kMicrosecond);

void BM_LoadAndCheckGame(benchmark::State& state) {
    std::string dir = tempDir();
    {
        lv::FileStore store(dir, "Larkvane");
        const AGame g = aGame();
        lv::putGame(store, g.record, g.fields, g.held);
        store.flush();
    }
    for (auto _ : state) {
        lv::FileStore store(dir, "Larkvane");
        lv::StoredGame g = lv::readGame(store);
        benchmark::DoNotOptimize(g.ok());
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_LoadAndCheckGame)->Unit(benchmark::kMicrosecond);

}  // namespace
