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
#include "support/save_mutations.hpp"
#include "support/temp_dir.hpp"

using namespace lv;
using namespace lv::test;

namespace {

// Split evenly by the loop below: 10000 value-level and 10000 byte-level mutations.
constexpr int kMutations = 20000;

// Binary mode keeps the bytes exactly as written. A file that cannot be opened gives an empty
// string, not an error.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SaveFuzz, DamagedSavesNeverHalfLoad) {
    TempDir folder("larkvane-fuzz");
    const std::string dir = folder.path();
    MyVar savedRecord;
    savedRecord.lastFrame = 9;
    savedRecord.TopCount = 22;
    savedRecord.cframe = 9;
    savedRecord.downPressed = true;
    savedRecord.OpenArr[3] = true;
    AdsFields saved;
    HeldItems savedHeld;
    savedHeld.array = {36, 14, 40};
    saved.score = 1234;
    {
        FileStore store(dir, "Larkvane");
        putGame(store, savedRecord, saved, savedHeld);
        ASSERT_TRUE(store.flush());
    }
    const std::string good = readAll(dir + "/Larkvane.json");

    std::mt19937 rng(20261223);
    int accepted = 0;
    for (int i = 0; i < kMutations; ++i) {
        std::string bad = i % 2 ? mutateBytes(good, rng) : mutateValue(good, rng);
        std::ofstream(dir + "/Larkvane.json", std::ios::binary | std::ios::trunc) << bad;
        MyVar record;
        AdsFields fields;
        HeldItems held;
        const nlohmann::json before = liveGame(record, fields, held);
        FileStore store(dir, "Larkvane");
        StoredGame game = readGame(store);
        applyGame(game, record, fields, held);
        if (game.ok()) {
            ++accepted;
            EXPECT_EQ(liveGame(record, fields, held), game.values) << "mutation " << i;
        } else {
            ASSERT_EQ(liveGame(record, fields, held), before) << "mutation " << i << " half-loaded: " << game.problem;
        }
        for (const auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove(e.path());
    }
    EXPECT_GT(accepted, 0);  // some mutations (such as a repeated space) leave a valid game
    EXPECT_LT(accepted, kMutations / 2);
}

}  // namespace
