// Reports what a save folder holds, for the crash test: "absent", "empty", "ok <score>" or
// "corrupt: <reason>" (exit 1). Reads the file without moving anything aside.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/store.hpp"
#include "platform/file_store.hpp"
#include "state/save_game.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SAVE_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1], file = dir + "/Larkvane.json";
    if (!std::filesystem::exists(file)) return std::puts("absent"), 0;
    // Work on a copy: opening a damaged file sets it aside, and the original is the evidence.
    const std::string copyDir = dir + "/.check";
    std::filesystem::create_directories(copyDir);
    std::filesystem::copy_file(file, copyDir + "/Larkvane.json", std::filesystem::copy_options::overwrite_existing);
    lv::FileStore store(copyDir, "Larkvane");
    std::filesystem::remove_all(copyDir);
    if (store.openProblem()) return std::printf("corrupt: %s\n", store.openProblem()->c_str()), 1;
    if (store.sizeBytes() == 0) return std::puts("empty"), 0;
    lv::StoredGame game = lv::readGame(store);
    if (!game.ok()) return std::printf("corrupt: %s\n", game.problem.c_str()), 1;
    std::printf("ok %d\n", game.values["score"].get<int>());
    return 0;
}
