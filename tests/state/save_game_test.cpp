#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/store.hpp"
#include "state/my_var.hpp"
#include "state/save_game.hpp"
#include "state/save_keys.hpp"

using namespace lv;

namespace {

// Marks a close-up open in the stored game: its view, the frame its down arrow returns to, its hotspot.
void openCloseUp(Store& s, int lastFrame, int cframe, int topCount) {
    s.set("lastFrame", Value(lastFrame));
    s.set("cframe", Value(cframe));
    s.set("TopCount", Value(topCount));
    s.set("downPressed", Value(true));
}

struct SaveGameTest : ::testing::Test {
    AdsFields fields;
    MemoryStore store;
    void SetUp() override {
        MyVar::reset_fun();
        MyVar::lastFrame = 6;
    }
    void TearDown() override { MyVar::reset_fun(); }
};

TEST_F(SaveGameTest, HasAllKeysInSaveOrderOnce) {
    const auto& keys = saveKeys();
    ASSERT_EQ(keys.size(), 135u);
    std::set<std::string> unique;
    for (const SaveKey& k : keys) unique.insert(k.key);
    EXPECT_EQ(unique.size(), 135u);
    EXPECT_EQ(keys[0].key, "clueArr");
    EXPECT_EQ(keys[1].key, "lastFrame");
    EXPECT_EQ(keys[25].key, "array");
    EXPECT_EQ(keys[26].key, "TopCount");
    EXPECT_EQ(keys.back().key, "NextbtnPressed");
}

TEST_F(SaveGameTest, RoundTripRestoresEveryKey) {
    fields.array = {14, 9, 40};
    fields.score = 4711;
    fields.min = "07";
    fields.sec = "42";
    fields.timeCnt = 123.5;
    MyVar::OpenArr[1] = "true";
    MyVar::FrmArr[7] = "true";
    MyVar::TopCount = 12;
    MyVar::cframe = 6;
    MyVar::downPressed = true;
    MyVar::IconCount = 2;
    MyVar::Line_Done = true;
    const nlohmann::json before = liveGame(fields);
    putGame(store, fields);

    MyVar::reset_fun();
    AdsFields fresh;
    StoredGame game = readGame(store);
    ASSERT_TRUE(game.ok()) << game.problem;
    applyGame(game, fresh);
    EXPECT_EQ(liveGame(fresh), before);
    EXPECT_FALSE(fresh.once);
}

// Each case damages one stored value; the whole game must be refused.
TEST_F(SaveGameTest, DamagedStoreIsRefusedAsAWhole) {
    struct Case {
        const char* what;
        std::function<void(Store&)> damage;
    };
    const std::vector<Case> cases = {
        {"missing key", [](Store& s) { s.setAside("x"); }},
        {"no format mark", [](Store& s) { s.setMeta("other", 1); }},
        {"unknown version", [](Store& s) { s.setMeta(kSaveFormat, 99); }},
        {"wrong type", [](Store& s) { s.set("score", Value("lots")); }},
        {"bool as integer", [](Store& s) { s.set("downPressed", Value(1)); }},
        {"flag list too short", [](Store& s) { s.set("OpenArr", Value(Value::List{"", "true"})); }},
        {"flag not a flag", [](Store& s) {
             Value::List l(34, "false");
             l[0] = "";
             l[3] = "yes";
             s.set("FrmArr", Value(l));
         }},
        {"flag entry 0 used", [](Store& s) { s.set("CardTakeArr", Value(Value::List{"true", "true"})); }},
        {"held item twice", [](Store& s) { s.set("array", Value(Value::List{"3", "3"})); }},
        {"held item out of range", [](Store& s) { s.set("array", Value(Value::List{"42"})); }},
        {"held item not a number", [](Store& s) { s.set("array", Value(Value::List{"x1"})); }},
        {"lastFrame not a game frame", [](Store& s) { s.set("lastFrame", Value(3)); }},
        {"counter beyond its bound", [](Store& s) { s.set("KnifeHitCount", Value(10)); }},
        {"taken flag beyond 1", [](Store& s) { s.set("nailNum", Value(2)); }},
        {"item table changed", [](Store& s) { s.set("PaperArr", Value(Value::List{"", "1"})); }},
        {"close-up of another view", [](Store& s) { s.set("TopCount", Value(3)); }},
        {"constant changed", [](Store& s) { s.set("bgf", Value(2)); }},
        {"clock text", [](Store& s) { s.set("min", Value("1;")); }},
        {"countdown negative", [](Store& s) { s.set("timeCnt", Value(-1.0)); }},
        // An open close-up's down arrow goes to cframe: the title or the boot frame would wipe the game.
        {"open close-up returning to the title", [](Store& s) { openCloseUp(s, 6, 2, 12); }},
        {"open close-up returning to the boot frame", [](Store& s) { openCloseUp(s, 6, 1, 12); }},
        {"open close-up returning to another view", [](Store& s) { openCloseUp(s, 6, 4, 2); }},
        {"open close-up with no hotspot", [](Store& s) { openCloseUp(s, 6, 6, 0); }},
        {"open close-up of a hotspot that never opens", [](Store& s) { openCloseUp(s, 4, 4, 3); }},
        {"open close-up of another view", [](Store& s) { openCloseUp(s, 6, 6, 15); }},
    };
    for (const Case& c : cases) {
        MemoryStore s;
        putGame(s, fields);
        ASSERT_TRUE(readGame(s).ok()) << c.what;
        c.damage(s);
        StoredGame g = readGame(s);
        EXPECT_FALSE(g.ok()) << c.what;
    }
}

TEST_F(SaveGameTest, CloseUpMustBelongToTheStoredView) {
    MyVar::lastFrame = 6;  // "f2": hotspots 11..14
    MyVar::TopCount = 14;
    putGame(store, fields);
    EXPECT_TRUE(readGame(store).ok());
}

// States that play reaches must load again.
TEST_F(SaveGameTest, ReachableStatesLoad) {
    struct Case {
        const char* what;
        int lastFrame, cframe, topCount;
        bool open;
        const char* minutes;
    };
    for (const Case& c : std::vector<Case>{
             {"an open close-up in its view", 6, 6, 12, true, "0"},
             {"the escape screen reached with a close-up open", 12, 5, 8, true, "0"},
             {"the escape screen after a closed close-up", 12, 4, 2, false, "0"},
             {"a clock past 9999 minutes", 4, 1, 0, false, "123456"},
         }) {
        MyVar::lastFrame = c.lastFrame;
        MyVar::cframe = c.cframe;
        MyVar::TopCount = c.topCount;
        MyVar::downPressed = c.open;
        fields.min = c.minutes;
        MemoryStore s;
        putGame(s, fields);
        StoredGame g = readGame(s);
        EXPECT_TRUE(g.ok()) << c.what << ": " << g.problem;
    }
}

TEST_F(SaveGameTest, SetLiveKeyChecksLikeALoad) {
    std::string error;
    EXPECT_TRUE(setLiveKey("OpenArr[1]", "true", fields, &error)) << error;
    EXPECT_EQ(MyVar::OpenArr[1], "true");
    EXPECT_TRUE(setLiveKey("Line_Done", true, fields, &error)) << error;
    EXPECT_TRUE(MyVar::Line_Done);
    EXPECT_TRUE(setLiveKey("array", {5, 7}, fields, &error)) << error;
    EXPECT_EQ(fields.array, (std::vector<int>{5, 7}));
    struct Bad {
        const char* key;
        nlohmann::json value;
    };
    for (const Bad& b : std::vector<Bad>{{"OpenArr[11]", "true"}, {"OpenArr[1]", true}, {"NoSuchKey", 1},
                                         {"Line_Done", "true"}, {"OpenArr[x]", "true"}, {"array", {0}}}) {
        EXPECT_FALSE(setLiveKey(b.key, b.value, fields, &error)) << b.key;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
