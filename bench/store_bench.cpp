// Cost of saving and loading a game-sized store, fsync included, next to a bare
// write + fsync + rename of the same bytes to show what the store itself adds.
#include "engine/store.hpp"
#include "engine/store_format.hpp"
#include "platform/file_store.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Owns one fresh folder per benchmark run and deletes it with everything inside at the end.
// Declare it before any FileStore that uses it: locals are destroyed in reverse order, so the
// store is gone before its folder is.
class BenchDir {
public:
    BenchDir() {
        std::string pattern = (fs::temp_directory_path() / "lv-store-bench-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so pattern holds the real folder name only after
        // this call. Without a folder there is nothing to measure, hence the abort.
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~BenchDir() { fs::remove_all(path_); }
    // A copy would delete the same folder a second time, perhaps while the other object still uses
    // it.
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// 135 keys shaped like the game's own: flag lists of "true"/"false" texts, counters, switches
// and a few settings.
void fillLikeTheGame(lv::Store& store) {
    // Adds 7 + 60 + 60 + 8 = 135 keys; BM_FileStoreLoad checks for exactly that number, so a
    // change here needs one there too.
    const int listLengths[] = {40, 25, 15, 10, 6, 2, 2};  // 100 texts in all
    int k = 0;
    for (const int length : listLengths) {
        lv::Value::List flags;
        // Every third text is "true", starting with the first: the list of 10 gets four, at 0, 3,
        // 6 and 9.
        for (int i = 0; i < length; ++i) flags.push_back(i % 3 == 0 ? "true" : "false");
        store.set("room" + std::to_string(k++) + ".flags", flags);
    }
    for (int i = 0; i < 60; ++i) store.set("puzzle" + std::to_string(i) + ".solved", i % 2 == 0);
    for (int i = 0; i < 60; ++i) store.set("item" + std::to_string(i) + ".count", i * 7);
    const double settings[] = {0.8, 0.65, 1.0, 0.25, 1.5, 3.0, 12.5, 0.1};
    // k runs on from the seven lists, so these keys are setting7 to setting14.
    for (const double s : settings) store.set("setting" + std::to_string(k++), s);
    store.setMeta("larkvane", 1);
}

void BM_FileStoreFlush(benchmark::State& state) {
    BenchDir dir;
    lv::FileStore store(dir.path(), "Larkvane");
    fillLikeTheGame(store);
    for (auto _ : state) {
        if (!store.flush()) state.SkipWithError("flush failed");
    }
    state.SetLabel(std::to_string(store.sizeBytes()) + " bytes, " + std::to_string(store.keys().size()) + " keys");
}
BENCHMARK(BM_FileStoreFlush)->Unit(benchmark::kMicrosecond);

// The baseline for BM_FileStoreFlush: a real store writes its file once, and the loop then
// rewrites those bytes with plain system calls, so both sides put the same content on disk.
void BM_BareWriteFsyncRename(benchmark::State& state) {
    BenchDir dir;
    lv::FileStore store(dir.path(), "Larkvane");
    fillLikeTheGame(store);
    store.flush();
    std::ifstream in(store.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The temporary file sits beside the target because rename replaces a file in one step only
    // within one file system.
    const std::string temp = store.path() + ".tmp";
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The order matters: a failed open skips the write, and a short write counts as a failure
        // and skips the fsync.
        const bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                        ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!ok || ::rename(temp.c_str(), store.path().c_str()) != 0) state.SkipWithError("write failed");
    }
    state.SetLabel(std::to_string(bytes.size()) + " bytes");
}
BENCHMARK(BM_BareWriteFsyncRename)->Unit(benchmark::kMicrosecond);

// Uses a MemoryStore and never calls flush, so no folder is needed and no fsync is timed.
void BM_FileStoreSerialize(benchmark::State& state) {
    lv::MemoryStore store;
    fillLikeTheGame(store);
    for (auto _ : state) benchmark::DoNotOptimize(store.sizeBytes());
}
BENCHMARK(BM_FileStoreSerialize)->Unit(benchmark::kMicrosecond);

void BM_FileStoreLoad(benchmark::State& state) {
    BenchDir dir;
    {
        lv::FileStore store(dir.path(), "Larkvane");
        fillLikeTheGame(store);
        if (!store.flush()) state.SkipWithError("flush failed");
    }
    for (auto _ : state) {
        lv::FileStore store(dir.path(), "Larkvane");
        // Guards the timing: a load that came back short or empty would otherwise look like a fast
        // one.
        if (store.keys().size() != 135) state.SkipWithError("load lost keys");
    }
}
BENCHMARK(BM_FileStoreLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

// Reading a store's text with many keys the game does not know: the time must grow with their
// number, not with its square (Complexity prints the fitted order and its error).
void BM_ParseStoreWithManyKeys(benchmark::State& state) {
    std::vector<std::pair<std::string, lv::Value>> entries;
    // The keys are all different, k0, k1 and so on, so the number of entries read back can be
    // compared with the range.
    for (std::int64_t k = 0; k < state.range(0); ++k) entries.emplace_back("k" + std::to_string(k), lv::Value(0));
    const std::string text = lv::serializeStore(entries, std::nullopt);
    for (auto _ : state) {
        lv::StoreContents contents;
        // A true result from parseStore means a problem, so either that or a wrong entry count
        // fails the run.
        if (lv::parseStore(text, contents) || contents.entries.size() != static_cast<std::size_t>(state.range(0)))
            state.SkipWithError("the text did not read back");
    }
    state.SetComplexityN(state.range(0));
}
// Runs with 1024, 4096, 16384 and 65536 keys.
BENCHMARK(BM_ParseStoreWithManyKeys)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity()->Unit(benchmark::kMillisecond);
