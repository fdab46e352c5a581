// The soak's helpers that need the game's own reading of a save:
//   larkvane_soaktool mutate FILE SEED       the save at FILE damaged by SEED, on stdout
//   larkvane_soaktool same SAVE_DIR STATE    every key the stored game holds has that value in the
//                                            `state` dump at STATE ("same", exit 0), else the first
//                                            key that differs (exit 1)
// Saves are read from a copy: opening a damaged one would set it aside, and it is the evidence.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/json_text.hpp"
#include "platform/file_store.hpp"
#include "state/my_var.hpp"
#include "state/save_game.hpp"
#include "support/save_mutations.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kMaxStateDepth = 3;  // the dump, a list key, never deeper

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int mutate(const std::string& file, const std::string& seed) {
    std::mt19937 rng(static_cast<std::mt19937::result_type>(std::stoul(seed)));
    const std::string good = readAll(file);
    std::cout << (rng() % 2 ? lv::test::mutateBytes(good, rng) : lv::test::mutateValue(good, rng));
    return 0;
}

lv::StoredGame storedGame(const std::string& dir) {
    const std::string copyDir = dir + "/.soak";
    fs::create_directories(copyDir);
    fs::copy_file(dir + "/Larkvane.json", copyDir + "/Larkvane.json", fs::copy_options::overwrite_existing);
    lv::StoredGame game = lv::readGame(lv::FileStore(copyDir, "Larkvane"));
    fs::remove_all(copyDir);
    return game;
}

int same(const std::string& dir, const std::string& stateFile) {
    const lv::StoredGame game = storedGame(dir);
    if (!game.ok()) return std::printf("the save cannot be read: %s\n", game.problem.c_str()), 1;
    nlohmann::json state;
    if (auto problem = lv::parseJsonText(readAll(stateFile), kMaxStateDepth, state))
        return std::printf("%s: %s\n", stateFile.c_str(), problem->c_str()), 1;
    for (const auto& [key, value] : game.values.items()) {
        if (!state.contains(key)) return std::printf("%s: saved, not in the game\n", key.c_str()), 1;
        if (state[key] != value)
            return std::printf("%s: saved %s, the game has %s\n", key.c_str(), value.dump().c_str(),
                               state[key].dump().c_str()),
                   1;
    }
    return std::puts("same"), 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (argc == 4 && command == "mutate") return mutate(argv[2], argv[3]);
    if (argc == 4 && command == "same") return same(argv[2], argv[3]);
    std::fprintf(stderr, "usage: %s mutate FILE SEED | same SAVE_DIR STATE\n", argv[0]);
    return 2;
}
