// Mutated save files, from a fixed seed: none may crash the loader, and a store that is refused must
// leave the record exactly as it was, while one that is accepted must come in whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/store.hpp"
#include "platform/file_store.hpp"
#include "state/my_var.hpp"
#include "state/save_game.hpp"
#include "support/temp_dir.hpp"

using namespace lv;

namespace {

constexpr int kMutations = 20000;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Byte-level damage: flips, cuts, insertions and repeats.
std::string mutateBytes(std::string s, std::mt19937& rng) {
    int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits && !s.empty(); ++e) {
        std::size_t at = rng() % s.size();
        switch (rng() % 4) {
            case 0: s[at] = static_cast<char>(rng() % 256); break;
            case 1: s.erase(at, 1 + rng() % 16); break;
            case 2: s.insert(at, 1, "{}[],:\"0-e.tfn\\"[rng() % 15]); break;
            case 3: s.insert(at, s.substr(at, 1 + rng() % 24)); break;
        }
    }
    return s;
}

// Value-level damage: one key gets a value of another type, range or shape.
std::string mutateValue(const std::string& text, std::mt19937& rng) {
    nlohmann::json j = nlohmann::json::parse(text);
    auto& keys = j["keys"];
    auto it = keys.begin();
    std::advance(it, static_cast<long>(rng() % keys.size()));
    const nlohmann::json choices[] = {nullptr, true, 0, -1, 1, 12, 99, 2147483648LL, 0.5, -3.0, "", "true",
                                      "x", nlohmann::json::array(), nlohmann::json::array({"", "true"}),
                                      nlohmann::json::array({"1", "1"}), nlohmann::json::object()};
    if (it->is_array() && !it->empty() && rng() % 2) {
        (*it)[rng() % it->size()] = choices[rng() % std::size(choices)];
    } else {
        *it = choices[rng() % std::size(choices)];
    }
    if (rng() % 8 == 0) keys.erase(keys.begin());
    return j.dump();
}

TEST(SaveFuzz, DamagedSavesNeverHalfLoad) {
    TempDir folder("larkvane-fuzz");
    const std::string dir = folder.path();
    MyVar::reset_fun();
    MyVar::lastFrame = 9;
    MyVar::TopCount = 22;
    MyVar::cframe = 9;
    MyVar::downPressed = true;
    MyVar::OpenArr[3] = "true";
    AdsFields saved;
    saved.array = {36, 14, 40};
    saved.score = 1234;
    {
        FileStore store(dir, "Larkvane");
        putGame(store, saved);
        ASSERT_TRUE(store.flush());
    }
    const std::string good = readAll(dir + "/Larkvane.json");

    std::mt19937 rng(20261223);
    int accepted = 0;
    for (int i = 0; i < kMutations; ++i) {
        std::string bad = i % 2 ? mutateBytes(good, rng) : mutateValue(good, rng);
        std::ofstream(dir + "/Larkvane.json", std::ios::binary | std::ios::trunc) << bad;
        MyVar::reset_fun();
        AdsFields fields;
        const nlohmann::json before = liveGame(fields);
        FileStore store(dir, "Larkvane");
        StoredGame game = readGame(store);
        applyGame(game, fields);
        if (game.ok()) {
            ++accepted;
            EXPECT_EQ(liveGame(fields), game.values) << "mutation " << i;
        } else {
            ASSERT_EQ(liveGame(fields), before) << "mutation " << i << " half-loaded: " << game.problem;
        }
        for (const auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove(e.path());
    }
    EXPECT_GT(accepted, 0);  // some mutations (such as a repeated space) leave a valid game
    EXPECT_LT(accepted, kMutations / 2);
    MyVar::reset_fun();
}

}  // namespace
