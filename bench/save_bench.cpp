// Saving a whole game (all keys, fsync included) next to a bare write + fsync + rename of the same
// bytes, and reading a save back with every check.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/store.hpp"
#include "state/my_var.hpp"
#include "state/save_game.hpp"

namespace {

namespace fs = std::filesystem;

std::string tempDir() {
    std::string pattern = (fs::temp_directory_path() / "lv-save-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
}

lv::AdsFields aGame() {
    lv::MyVar::reset_fun();
    lv::MyVar::lastFrame = 8;
    lv::MyVar::OpenArr[1] = "true";
    lv::AdsFields f;
    f.array = {14, 9, 40, 2};
    f.score = 2100;
    return f;
}

void BM_SaveGame(benchmark::State& state) {
    std::string dir = tempDir();
    lv::FileStore store(dir, "Larkvane");
    lv::AdsFields f = aGame();
    for (auto _ : state) {
        lv::putGame(store, f);
        benchmark::DoNotOptimize(store.flush());
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

void BM_BareWriteFsyncRename(benchmark::State& state) {
    std::string dir = tempDir();
    std::string bytes;
    {
        lv::FileStore store(dir, "Larkvane");
        lv::putGame(store, aGame());
        store.flush();
        std::ifstream in(dir + "/Larkvane.json");
        std::stringstream s;
        s << in.rdbuf();
        bytes = s.str();
    }
    const std::string tmp = dir + "/bare.tmp", path = dir + "/bare.json";
    for (auto _ : state) {
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::fsync(fd);
        ::close(fd);
        ::rename(tmp.c_str(), path.c_str());
        int d = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
        ::fsync(d);
        ::close(d);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_BareWriteFsyncRename)->Unit(benchmark::kMicrosecond);

void BM_LoadAndCheckGame(benchmark::State& state) {
    std::string dir = tempDir();
    {
        lv::FileStore store(dir, "Larkvane");
        lv::putGame(store, aGame());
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
