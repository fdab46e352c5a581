/*
 * Tests how a game is turned into a store of keys and back. putGame writes the record, the ads
 * fields and the held items; readGame checks the store and returns either values or a problem
 * text; applyGame copies accepted values into live objects and leaves them alone after a refusal.
 * The key table and format version can be passed in, which lets the tests play a later format
 * against older saves. setLiveKey applies the same kind of checks to a single key of a running
 * game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "engine/store.hpp"
#include "state/my_var.hpp"
#include "state/save_game.hpp"
#include "state/save_keys.hpp"

using namespace lv;

namespace {

// Marks a close-up open in the stored game: its view, the frame its down arrow returns to, its hotspot.
void openCloseUp(Store& s, int lastFrame, int cframe, int topCount) {
    // The four keys are judged together. For an ordinary view the load wants cframe equal to
    // lastFrame and TopCount among that view's close-ups, so 6, 6, 12 passes while 6, 4, 2 is
    // refused for its return frame.
    s.set("lastFrame", Value(lastFrame));
    s.set("cframe", Value(cframe));
    s.set("TopCount", Value(topCount));
    s.set("downPressed", Value(true));
}

// GoogleTest builds a new fixture for each test, so changes to the record or the store do not
// carry over.
struct SaveGameTest : ::testing::Test {
    MyVar record;
    AdsFields fields;
    HeldItems held;
    MemoryStore store;
    // The reset value of lastFrame lies outside its allowed 4..12. Without a real view here, the
    // saves written by these tests would be refused before the point under test was reached.
    void SetUp() override { record.lastFrame = 6; }
};

TEST_F(SaveGameTest, HasAllKeysInSaveOrderOnce) {
    const auto& keys = saveKeys();
    ASSERT_EQ(keys.size(), 135u);
    // The set drops duplicates, so 135 entries in both the list and the set means that no key
    // occurs twice.
    std::set<std::string> unique;
    for (const SaveKey& k : keys) unique.insert(k.key);
    EXPECT_EQ(unique.size(), 135u);
    // Pins a few positions. A key inserted or removed before index 26 shifts at least one of them,
    // even if the total is corrected by another change.
    EXPECT_EQ(keys[0].key, "clueArr");
    EXPECT_EQ(keys[1].key, "lastFrame");
    EXPECT_EQ(keys[25].key, "array");
    EXPECT_EQ(keys[26].key, "TopCount");
    EXPECT_EQ(keys.back().key, "NextbtnPressed");
}

TEST_F(SaveGameTest, RoundTripRestoresEveryKey) {
    held.array = {14, 9, 40};
    fields.score = 4711;
    fields.min = "07";
    fields.sec = "42";
    fields.timeCnt = 123.5;
    record.OpenArr[1] = true;
    record.FrmArr[7] = true;
    // Hotspot 12 belongs to the view at frame 6, and cframe matches the lastFrame set in SetUp.
    // With downPressed true, any other pairing would make readGame refuse the save.
    record.TopCount = 12;
    record.cframe = 6;
    record.downPressed = true;
    record.IconCount = 2;
    record.Line_Done = true;
    const nlohmann::json before = liveGame(record, fields, held);
    putGame(store, record, fields, held);

    // The load goes into untouched objects, so a key that was not restored shows up as a
    // difference from the snapshot taken before saving.
    MyVar freshRecord;
    AdsFields fresh;
    HeldItems freshHeld;
    StoredGame game = readGame(store);
    ASSERT_TRUE(game.ok()) << game.problem;
    applyGame(game, freshRecord, fresh, freshHeld);
    EXPECT_EQ(liveGame(freshRecord, fresh, freshHeld), before);
    // Loading does not switch on once; that is left to whoever starts the game.
    EXPECT_FALSE(fresh.once);
}

// The store as it is, less one key.
MemoryStore withoutKey(const Store& s, const std::string& gone) {
    MemoryStore out;
    // The format mark is not one of the keys and has to be copied separately. Without it a read
    // would fail on the mark and hide the missing key that the caller wants reported.
    if (auto meta = s.meta()) out.setMeta(meta->format, meta->version);
    // If no stored key has the given name, the result is a full copy.
    for (const std::string& key : s.keys())
        if (key != gone) out.set(key, s.get(key));
    return out;
}

void addUnknownKeys(Store& s, std::size_t count) {
    // The number in the name keeps the keys distinct, so the store grows by exactly count entries.
    for (std::size_t k = 0; k < count; ++k) s.set("note" + std::to_string(k), Value(true));
}

// A few keys no version of the game wrote load, and the next save keeps them.
TEST_F(SaveGameTest, AFewUnknownKeysLoadAndAreKept) {
    putGame(store, record, fields, held);
    addUnknownKeys(store, kMaxUnknownSaveKeys);
    StoredGame game = readGame(store);
    ASSERT_TRUE(game.ok()) << game.problem;
    applyGame(game, record, fields, held);
    // Saves into the same store again: putGame overwrites the keys it knows and leaves the note
    // keys standing.
    putGame(store, record, fields, held);
    EXPECT_EQ(store.get("note0"), Value(true));
    // With the 135 known keys and the limit of 256 unknown ones, that makes 391.
    EXPECT_EQ(store.keys().size(), saveKeys().size() + kMaxUnknownSaveKeys);
}

// Each case damages a good save in one way; the whole game must be refused, by the check named.
TEST_F(SaveGameTest, DamagedStoreIsRefusedAsAWhole) {
    struct Case {
        const char* what;
        std::function<void(MemoryStore&)> damage;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"missing key", [](MemoryStore& s) { s = withoutKey(s, "score"); }, "key \"score\" is missing"},
        {"no format mark", [](MemoryStore& s) { s.setMeta("other", 1); }, "not a Larkvane save"},
        {"newer version", [](MemoryStore& s) { s.setMeta(kSaveFormat, 99); },
         "save format version 99 is newer than this game (1)"},
        {"version before the first", [](MemoryStore& s) { s.setMeta(kSaveFormat, 0); },
         "save format version 0 is not known"},
        {"wrong type", [](MemoryStore& s) { s.set("score", Value("lots")); }, "key \"score\": not an integer"},
        {"bool as integer", [](MemoryStore& s) { s.set("downPressed", Value(1)); },
         "key \"downPressed\": not true or false"},
        {"flag list too short", [](MemoryStore& s) { s.set("OpenArr", Value(Value::List{"", "true"})); },
         "key \"OpenArr\": not a list of 11 flags"},
        {"flag not a flag",
         [](MemoryStore& s) {
             // The list has the right length and an empty entry 0, so entry 3 is the one thing
             // wrong with it and the reason must name that entry.
             Value::List l(34, "false");
             l[0] = "";
             l[3] = "yes";
             s.set("FrmArr", Value(l));
         },
         "key \"FrmArr\": entry 3 is not \"true\" or \"false\""},
        {"flag entry 0 used", [](MemoryStore& s) { s.set("CardTakeArr", Value(Value::List{"true", "true"})); },
         "key \"CardTakeArr\": entry 0 is not empty"},
        {"held item twice", [](MemoryStore& s) { s.set("array", Value(Value::List{"3", "3"})); },
         "key \"array\": holds item 3 twice"},
        {"held item out of range", [](MemoryStore& s) { s.set("array", Value(Value::List{"42"})); },
         "key \"array\": holds something that is not an item number 1..41"},
        {"held item not a number", [](MemoryStore& s) { s.set("array", Value(Value::List{"x1"})); },
         "key \"array\": holds something that is not an item number"},
        {"held item with a sign", [](MemoryStore& s) { s.set("array", Value(Value::List{"+3"})); },
         "key \"array\": holds something that is not an item number"},
        {"held item with a leading zero", [](MemoryStore& s) { s.set("array", Value(Value::List{"14", "03"})); },
         "key \"array\": holds something that is not an item number"},
        {"held item after a space", [](MemoryStore& s) { s.set("array", Value(Value::List{" 3"})); },
         "key \"array\": holds something that is not an item number"},
        {"hundreds of keys of no version", [](MemoryStore& s) { addUnknownKeys(s, kMaxUnknownSaveKeys + 1); },
         "holds 257 keys this game does not know (at most 256)"},
        {"lastFrame not a game frame", [](MemoryStore& s) { s.set("lastFrame", Value(3)); },
         "key \"lastFrame\": outside 4..12"},
        {"counter beyond its bound", [](MemoryStore& s) { s.set("KnifeHitCount", Value(10)); },
         "key \"KnifeHitCount\": outside 0..9"},
        {"taken flag beyond 1", [](MemoryStore& s) { s.set("nailNum", Value(2)); }, "key \"nailNum\": outside 0..1"},
        {"item table changed", [](MemoryStore& s) { s.set("PaperArr", Value(Value::List{"", "1"})); },
         "key \"PaperArr\": must be [\"\",21,22,27,28,29]"},
        {"close-up of another view", [](MemoryStore& s) { s.set("TopCount", Value(3)); },
         "TopCount 3 is no hotspot of the stored view"},
        {"constant changed", [](MemoryStore& s) { s.set("bgf", Value(2)); }, "key \"bgf\": must be 1"},
        {"clock text", [](MemoryStore& s) { s.set("min", Value("1;")); }, "key \"min\": not a clock text"},
        {"countdown negative", [](MemoryStore& s) { s.set("timeCnt", Value(-1.0)); }, "key \"timeCnt\": out of range"},
        // An open close-up's down arrow goes to cframe: the title or the boot frame would wipe the game.
        {"open close-up returning to the title", [](MemoryStore& s) { openCloseUp(s, 6, 2, 12); },
         "an open close-up returns to frame 2, not to its view 6"},
        {"open close-up returning to the boot frame", [](MemoryStore& s) { openCloseUp(s, 6, 1, 12); },
         "an open close-up returns to frame 1, not to its view 6"},
        {"open close-up returning to another view", [](MemoryStore& s) { openCloseUp(s, 6, 4, 2); },
         "an open close-up returns to frame 4, not to its view 6"},
        {"open close-up with no hotspot", [](MemoryStore& s) { openCloseUp(s, 6, 6, 0); },
         "TopCount 0 is no close-up of the view at frame 6"},
        {"open close-up of a hotspot that never opens", [](MemoryStore& s) { openCloseUp(s, 4, 4, 3); },
         "TopCount 3 is no close-up of the view at frame 4"},
        {"open close-up of another view", [](MemoryStore& s) { openCloseUp(s, 6, 6, 15); },
         "TopCount 15 is no close-up of the view at frame 6"},
    };
    for (const Case& c : cases) {
        MemoryStore s;
        putGame(s, record, fields, held);
        // The save must be good before the damage, otherwise the refusal could have another cause.
        ASSERT_TRUE(readGame(s).ok()) << c.what;
        c.damage(s);
        // The whole text is compared, so a save refused by a different check than the intended one
        // also fails the case.
        EXPECT_EQ(readGame(s).problem, c.reason) << c.what;
    }
}

// A game whose format has gained a key since the save was written (homed in a field whose old key
// it drops): an older save loads with the key at its reset value, while a key the save's own
// version wrote is still required.
TEST_F(SaveGameTest, KeysAddedSinceASaveTakeTheirResetValues) {
    // The new key takes over TopCount's field, whose own key the new format drops.
    int& lanternLit = record.TopCount;
    SaveKeys v2 = saveKeys();
    // erase needs a real position, not end(). TopCount is in the table, as the key order test
    // confirms.
    v2.erase(std::find_if(v2.begin(), v2.end(), [](const SaveKey& k) { return k.key == "TopCount"; }));
    // The key belongs to version 2 and later, resets to 0 and accepts 0..3.
    v2.push_back(SaveKey{"lanternLit", 2, 0, RecordField{&MyVar::TopCount}, 0, intIn(0, 3)});
    struct Case {
        const char* what;
        int version;      // of the save
        int lanternKey;   // stored value of the new key, or -1 for none
        const char* gone; // a key left out of the save
        const char* reason;
        int loaded;       // the field after a good load
    };
    for (const Case& c : std::vector<Case>{
             {"an older save without the new key", 1, -1, "", "", 0},
             {"an older save with a key its version lacked", 1, 3, "", "", 0},
             {"a save of the new version", 2, 3, "", "", 3},
             {"an older save without one of its own keys", 1, -1, "score", "key \"score\" is missing", 2},
             {"a save of the new version without the new key", 2, -1, "", "key \"lanternLit\" is missing", 2},
             {"a save of a version after the new one", 3, 3, "", "save format version 3 is newer than this game (2)", 2},
         }) {
        // The starting 2 differs from both the reset value 0 and the stored 3, so the field
        // afterwards tells what happened: 0 means reset, 3 means loaded from the save, 2 means the
        // refused game changed nothing.
        lanternLit = 2;
        MemoryStore written;
        // Written with today's table, so the store also holds TopCount. The v2 table lacks that
        // key, and its presence does not stop the load.
        putGame(written, record, fields, held);
        // The version mark decides how a key is treated, not its presence. A version 1 save
        // holding lanternLit 3 still loads 0, because that version could not have written the key.
        written.setMeta(kSaveFormat, c.version);
        if (c.lanternKey >= 0) written.set("lanternLit", Value(c.lanternKey));
        MemoryStore s = withoutKey(written, c.gone);
        StoredGame g = readGame(s, v2, 2);
        EXPECT_EQ(g.problem, c.reason) << c.what;
        // Called after a refused read as well, to show that it then leaves the field at 2.
        applyGame(g, v2, record, fields, held);
        EXPECT_EQ(lanternLit, c.loaded) << c.what;
    }
}

// A format that drops a key: its saves no longer hold it and need not, while an older save that
// wrote it must still hold a good value.
TEST_F(SaveGameTest, AKeyRetiredByAFormatIsNeitherWrittenNorNeededThen) {
    SaveKeys v2 = saveKeys();
    // retired holds the first version that no longer writes the key, and 0 means it stays. Setting
    // the other keys to 0 makes bgf the single difference between versions 1 and 2, whatever the
    // real table retires.
    for (SaveKey& k : v2) k.retired = k.key == "bgf" ? 2 : 0;
    MemoryStore written;
    putGame(written, record, fields, held, v2, 2);
    EXPECT_FALSE(written.has("bgf"));
    // A key that was not retired is still written, so the writer has not simply skipped more than
    // it should.
    EXPECT_TRUE(written.has("panelFrame"));
    struct Case {
        const char* what;
        int version;  // of the save
        std::function<void(MemoryStore&)> edit;
        const char* reason;
    };
    for (const Case& c : std::vector<Case>{
             {"a save of the new version", 2, [](MemoryStore&) {}, ""},
             {"a save of the new version still holding it, wrongly", 2, [](MemoryStore& s) { s.set("bgf", Value(7)); }, ""},
             {"an older save", 1, [](MemoryStore&) {}, ""},
             {"an older save without it", 1, [](MemoryStore& s) { s = withoutKey(s, "bgf"); }, "key \"bgf\" is missing"},
             {"an older save holding a bad value", 1, [](MemoryStore& s) { s.set("bgf", Value(7)); }, "key \"bgf\": must be 1"},
         }) {
        MemoryStore s;
        // The version passed here decides whether bgf is written: version 1 stores it, version 2
        // leaves it out. The edit then adds, removes or spoils it.
        putGame(s, record, fields, held, v2, c.version);
        c.edit(s);
        StoredGame g = readGame(s, v2, 2);
        EXPECT_EQ(g.problem, c.reason) << c.what;
        if (g.ok()) {
            // An accepted game holds bgf even when the save did not. In the version 2 save with a
            // stray 7, the value is ignored and the constant 1 takes its place.
            EXPECT_EQ(g.values.at("bgf"), 1) << c.what;
        }
    }
}

// Today's format writes every key; the next one drops the constants the game never reads, and its
// saves load without them.
TEST_F(SaveGameTest, TheNextFormatDropsTheConstants) {
    MemoryStore today, next;
    putGame(today, record, fields, held);
    putGame(next, record, fields, held, saveKeys(), kSaveVersion + 1);
    for (const SaveKey& k : saveKeys()) {
        EXPECT_TRUE(today.has(k.key)) << k.key;
        // A key whose home is std::monostate has no field behind it. The next format must drop
        // exactly those keys, so being present and having a home have to agree for each one.
        EXPECT_EQ(next.has(k.key), !std::holds_alternative<std::monostate>(k.home)) << k.key;
    }
    // The reader is given the same version as the writer; with today's version it would refuse the
    // save as newer.
    StoredGame g = readGame(next, saveKeys(), kSaveVersion + 1);
    EXPECT_TRUE(g.ok()) << g.problem;
}

// Whatever a save written before a key existed loads as must pass that key's check; only
// lastFrame, which a game has from its first view on, starts outside it.
TEST_F(SaveGameTest, ResetValuesPassTheirChecks) {
    for (const SaveKey& k : saveKeys()) {
        // A check returns an empty text for a good value and the reason for a bad one. The
        // exception means that lastFrame cannot be filled in from its reset value.
        if (k.key == "lastFrame")
            EXPECT_FALSE(k.check(k.reset).empty());
        else
            EXPECT_EQ(k.check(k.reset), "") << k.key;
    }
}

// The accepted counterpart to the refused TopCount 3 in the damage cases. The close-up is not open
// here, yet TopCount must still fit the view, and 14 is the last hotspot that does.
TEST_F(SaveGameTest, CloseUpMustBelongToTheStoredView) {
    record.lastFrame = 6;  // "f2": hotspots 11..14
    record.TopCount = 14;
    putGame(store, record, fields, held);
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
    // Frame 12 is exempt from the rule that an open close-up returns to its own view: cframe 5
    // with hotspot 8 passes there, while a mismatch at frame 6 is refused. The last row shows that
    // a closed close-up may have TopCount 0 and cframe 1, and that the minutes may run to six
    // digits.
    for (const Case& c : std::vector<Case>{
             {"an open close-up in its view", 6, 6, 12, true, "0"},
             {"the escape screen reached with a close-up open", 12, 5, 8, true, "0"},
             {"the escape screen after a closed close-up", 12, 4, 2, false, "0"},
             {"a clock past 9999 minutes", 4, 1, 0, false, "123456"},
         }) {
        record.lastFrame = c.lastFrame;
        record.cframe = c.cframe;
        record.TopCount = c.topCount;
        record.downPressed = c.open;
        fields.min = c.minutes;
        MemoryStore s;
        // A new store for each row, so nothing from the previous state can help this one to load.
        putGame(s, record, fields, held);
        StoredGame g = readGame(s);
        EXPECT_TRUE(g.ok()) << c.what << ": " << g.problem;
    }
}

TEST_F(SaveGameTest, SetLiveKeyChecksLikeALoad) {
    std::string error;
    // Flag list entries are addressed by index and take the text "true" or "false", as in a save,
    // whereas a single flag such as Line_Done takes a JSON boolean.
    EXPECT_TRUE(setLiveKey("OpenArr[1]", "true", record, fields, held, &error)) << error;
    EXPECT_TRUE(record.OpenArr[1]);
    EXPECT_TRUE(setLiveKey("Line_Done", true, record, fields, held, &error)) << error;
    EXPECT_TRUE(record.Line_Done);
    EXPECT_TRUE(setLiveKey("array", {5, 7}, record, fields, held, &error)) << error;
    // The given list replaces the held items as a whole and keeps its order.
    EXPECT_EQ(held.array, (std::vector<int>{5, 7}));
    struct Bad {
        const char* key;
        nlohmann::json value;
    };
    // The indexes of OpenArr end at 10, so 11 is refused, as is one that is not a number. Two rows
    // swap the text and boolean forms of a flag, one names an unknown key, and the last holds item
    // 0, below the lowest item number 1.
    for (const Bad& b : std::vector<Bad>{{"OpenArr[11]", "true"}, {"OpenArr[1]", true}, {"NoSuchKey", 1},
                                         {"Line_Done", "true"}, {"OpenArr[x]", "true"}, {"array", {0}}}) {
        EXPECT_FALSE(setLiveKey(b.key, b.value, record, fields, held, &error)) << b.key;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
