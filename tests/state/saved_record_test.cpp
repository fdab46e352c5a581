// A save written by hand, with a value of its own for every key, against the fields the game reads:
// the fields are named here, not taken from the table of save keys, so a key saved from the wrong
// field fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/store.hpp"
#include "platform/file_store.hpp"
#include "state/my_var.hpp"
#include "state/save_game.hpp"
#include "support/temp_dir.hpp"

using namespace lv;

namespace {


// Index 0 holds a filler false, so flag i sits at index i: a count of 3 with {1, 3} gives false,
// true, false, true. A number in `on` outside 1 to count is dropped without notice, and an empty
// set gives all false.
FlagArr flagsTrueAt(int count, const std::set<int>& on) {
    FlagArr a{false};
    for (int i = 1; i <= count; ++i) a.push_back(on.count(i) > 0);
    return a;
}

struct IntField {
    const char* key;
    // A pointer to member, so one loop can set or read the field on whichever record it is given,
    // as `record.*f.field`.
    int MyVar::*field;
    int known;  // its value in save_v1.json
};
// Each known value has to differ from what a new MyVar holds, or the one-field-at-a-time test
// finds no changed key for that entry and fails.
const std::vector<IntField> kInts = {
    {"lastFrame", &MyVar::lastFrame, 9}, {"TopCount", &MyVar::TopCount, 22}, {"cframe", &MyVar::cframe, 9},
    {"spannerNum", &MyVar::spannerNum, 1}, {"keyholeNum", &MyVar::keyholeNum, 1}, {"nailNum", &MyVar::nailNum, 1},
    {"bowlNum", &MyVar::bowlNum, 1}, {"powder1Num", &MyVar::powder1Num, 1}, {"sprayNum", &MyVar::sprayNum, 1},
    {"bookNum", &MyVar::bookNum, 1}, {"slide1Num", &MyVar::slide1Num, 1}, {"rodNum", &MyVar::rodNum, 1},
    {"screwNum", &MyVar::screwNum, 1}, {"bottle1Num", &MyVar::bottle1Num, 1}, {"knobNum", &MyVar::knobNum, 1},
    {"tapNum", &MyVar::tapNum, 1}, {"knifeNum", &MyVar::knifeNum, 1}, {"colorfillerNum", &MyVar::colorfillerNum, 1},
    {"greenroundNum", &MyVar::greenroundNum, 1}, {"DiamondCount", &MyVar::DiamondCount, 17},
    {"DiamondHitCount", &MyVar::DiamondHitCount, 4}, {"CoinTakeCount", &MyVar::CoinTakeCount, 3},
    {"KnifeHitCount", &MyVar::KnifeHitCount, 8}, {"IconCount", &MyVar::IconCount, 1}, {"IconTakeCount", &MyVar::IconTakeCount, 2},
    {"IconHitCount", &MyVar::IconHitCount, 3}, {"PaperCount", &MyVar::PaperCount, 38}, {"PaperHitCount", &MyVar::PaperHitCount, 5},
};

struct FlagField {
    const char* key;
    FlagArr MyVar::*field;
    // FrmArr's 33 therefore means an array of 34 entries.
    int count;              // flags after the "" at index 0
    std::set<int> knownOn;  // the entries "true" in save_v1.json
};
// Keep each knownOn number within 1 to count: flagsTrueAt drops a larger one, and the expected
// array would then lack a flag that this table claims is on.
const std::vector<FlagField> kFlags = {
    {"FrmArr", &MyVar::FrmArr, 33, {2, 7, 33}}, {"RemoteTakeArr", &MyVar::RemoteTakeArr, 2, {1}},
    {"RemoteHitArr", &MyVar::RemoteHitArr, 2, {2}}, {"SpannerHitArr", &MyVar::SpannerHitArr, 2, {1, 2}},
    {"CutterTakeArr", &MyVar::CutterTakeArr, 2, {1}}, {"ScrewdriverTakeArr", &MyVar::ScrewdriverTakeArr, 2, {2}},
    {"ScrewdriverHitArr", &MyVar::ScrewdriverHitArr, 3, {1, 3}}, {"PaperTakeArr", &MyVar::PaperTakeArr, 5, {2, 5}},
    {"PaperHitArr", &MyVar::PaperHitArr, 6, {1, 4, 6}}, {"CardTakeArr", &MyVar::CardTakeArr, 1, {1}},
    {"DiamondTakeArr", &MyVar::DiamondTakeArr, 4, {3}}, {"DiamondHitArr", &MyVar::DiamondHitArr, 4, {1, 2, 4}},
    {"DiamondFixArr", &MyVar::DiamondFixArr, 3, {2}}, {"CoinTakeArr", &MyVar::CoinTakeArr, 3, {1, 2}},
    {"CoinHitArr", &MyVar::CoinHitArr, 3, {3}}, {"KeyTakeArr", &MyVar::KeyTakeArr, 2, {1, 2}},
    {"KeyHitArr", &MyVar::KeyHitArr, 2, {1}}, {"IconTakeArr", &MyVar::IconTakeArr, 4, {4}},
    {"IconHitArr", &MyVar::IconHitArr, 4, {2, 3}}, {"KnifeHitArr", &MyVar::KnifeHitArr, 9, {1, 5, 9}},
    {"OpenArr", &MyVar::OpenArr, 10, {1, 4}}, {"BoxOpenArr", &MyVar::BoxOpenArr, 10, {2, 6, 10}},
};

// All true in save_v1.json.
const std::vector<std::pair<const char*, bool MyVar::*>> kBools = {
    {"downPressed", &MyVar::downPressed}, {"ShapeClue", &MyVar::ShapeClue}, {"ShapeDone", &MyVar::ShapeDone},
    {"BottleClue", &MyVar::BottleClue}, {"BottleDone", &MyVar::BottleDone}, {"BoxNumberClue", &MyVar::BoxNumberClue},
    {"BoxNumberDone", &MyVar::BoxNumberDone}, {"DvdClue", &MyVar::DvdClue}, {"DvdDone", &MyVar::DvdDone},
    {"SprayClue", &MyVar::SprayClue}, {"SprayDone", &MyVar::SprayDone}, {"BookClue", &MyVar::BookClue},
    {"BookDone", &MyVar::BookDone}, {"CardClue", &MyVar::CardClue}, {"CardDone", &MyVar::CardDone},
    {"FlowerClue1", &MyVar::FlowerClue1}, {"FlowerClue2", &MyVar::FlowerClue2}, {"FlowerClue3", &MyVar::FlowerClue3},
    {"FlowerDone", &MyVar::FlowerDone}, {"BlackClue", &MyVar::BlackClue}, {"BlackDone", &MyVar::BlackDone},
    {"ColorClue", &MyVar::ColorClue}, {"ColorDone", &MyVar::ColorDone}, {"BallClue", &MyVar::BallClue},
    {"BallDone", &MyVar::BallDone}, {"MatchDone", &MyVar::MatchDone}, {"Match_Done", &MyVar::Match_Done},
    {"MatchShapeDone", &MyVar::MatchShapeDone}, {"MoveDone", &MyVar::MoveDone}, {"DiamondFixDone", &MyVar::DiamondFixDone},
    {"DragDone", &MyVar::DragDone}, {"CalculateDone", &MyVar::CalculateDone}, {"RotateDone", &MyVar::RotateDone},
    {"ImageDone", &MyVar::ImageDone}, {"SwapDone", &MyVar::SwapDone}, {"Swap_Done", &MyVar::Swap_Done},
    {"LineDone", &MyVar::LineDone}, {"Line_Done", &MyVar::Line_Done}, {"cutter1_hitted", &MyVar::cutter1_hitted},
    {"keyhole_hitted", &MyVar::keyhole_hitted}, {"bowl_hitted", &MyVar::bowl_hitted}, {"spray_hitted", &MyVar::spray_hitted},
    {"slide1_hitted", &MyVar::slide1_hitted}, {"rod_hitted", &MyVar::rod_hitted}, {"screw_hitted", &MyVar::screw_hitted},
    {"bottle1_hitted", &MyVar::bottle1_hitted}, {"knob_hitted", &MyVar::knob_hitted}, {"tap_hitted", &MyVar::tap_hitted},
    {"colorfiller_hitted", &MyVar::colorfiller_hitted}, {"greenround_hitted", &MyVar::greenround_hitted},
    {"nail_hitted", &MyVar::nail_hitted}, {"NextbtnPressed", &MyVar::NextbtnPressed},
};

// Fills a record in memory with the values the load test expects from the file, so that saving can
// be checked in the other direction. PaperArr, DiamondArr and CoinArr are not set here and stay as
// the caller's record had them, which is why it is handed a new game's record.
void setKnownRecord(MyVar& r, AdsFields& a, HeldItems& h) {
    for (const IntField& f : kInts) r.*f.field = f.known;
    for (const FlagField& f : kFlags) r.*f.field = flagsTrueAt(f.count, f.knownOn);
    for (auto [key, field] : kBools) r.*field = true;
    a.timeCnt = 123.5;
    a.gid = 77;
    a.min = "12";
    a.sec = "34";
    // Agrees with the minutes and seconds above: 12 * 60 + 34 = 754.
    a.timerunss = 754;
    a.score = 4321;
    h.ans = 29;
    h.array = {36, 14, 40};
}

// The same format mark and the same keys, in the same order, with the same values.
void expectSameSave(const Store& written, const Store& expected) {
    EXPECT_EQ(written.meta(), expected.meta());
    // Fatal, so the values are compared only once both stores are known to list the same keys. The
    // lists are compared as sequences, so the same keys in another order fail too. A fatal failure
    // leaves just this helper, not the calling test, so callers make it their last step.
    ASSERT_EQ(written.keys(), expected.keys());
    for (const std::string& key : written.keys()) EXPECT_EQ(written.get(key), expected.get(key)) << key;
}

class SavedRecordTest : public ::testing::Test {
protected:
    // Declared first on purpose: `dir` is initialised from it, and members are destroyed in
    // reverse order, so the store is gone before the folder is removed.
    TempDir folder{"larkvane-record"};
    const std::string dir = folder.path();
    std::unique_ptr<FileStore> handWritten;  // a copy of save_v1.json: opening a bad file moves it aside

    void SetUp() override {
        std::filesystem::copy_file(std::string(LARKVANE_TEST_DATA) + "/save_v1.json", dir + "/Larkvane.json");
        handWritten = std::make_unique<FileStore>(dir, "Larkvane");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // store without checking again that it opened.
        ASSERT_FALSE(handWritten->openProblem()) << *handWritten->openProblem();
    }

    MyVar record;  // a new game's
};

TEST_F(SavedRecordTest, LoadingTheHandWrittenSaveGivesEachFieldItsValue) {
    AdsFields a;
    HeldItems h;
    // Loading takes two steps: readGame takes only the store and returns the values with a problem
    // text, and applyGame then fills the record, the ads fields and the held items. The check
    // between them stops the test before a refused save is applied.
    StoredGame game = readGame(*handWritten);
    ASSERT_TRUE(game.ok()) << game.problem;
    applyGame(game, record, a, h);
    for (const IntField& f : kInts) EXPECT_EQ(record.*f.field, f.known) << f.key;
    for (const FlagField& f : kFlags) EXPECT_EQ(record.*f.field, flagsTrueAt(f.count, f.knownOn)) << f.key;
    for (auto [key, field] : kBools) EXPECT_TRUE(record.*field) << key;
    // The item tables are in none of the field lists above, so they are compared with literals
    // here.
    EXPECT_EQ(record.PaperArr, (ItemTable{0, 21, 22, 27, 28, 29}));
    EXPECT_EQ(record.DiamondArr, (ItemTable{0, 8, 10, 11, 12}));
    EXPECT_EQ(record.CoinArr, (ItemTable{0, 32, 33, 34}));
    EXPECT_EQ(a.timeCnt, 123.5);
    EXPECT_EQ(a.gid, 77);
    EXPECT_EQ(a.min, "12");
    EXPECT_EQ(a.sec, "34");
    EXPECT_EQ(a.timerunss, 754);
    EXPECT_EQ(a.score, 4321);
    EXPECT_EQ(h.ans, 29);
    EXPECT_EQ(h.array, (std::vector<int>{36, 14, 40}));
}

// The opposite direction to the load test: fields go to keys with no reading involved, so a
// mistake made alike in reading and writing cannot cancel itself out.
TEST_F(SavedRecordTest, SavingTheKnownRecordWritesTheHandWrittenSave) {
    AdsFields a;
    HeldItems h;
    setKnownRecord(record, a, h);
    MemoryStore saved;
    putGame(saved, record, a, h);
    expectSameSave(saved, *handWritten);
}

// Fields that hold the same value in the file (every flag true, every taken 1) could trade keys
// unseen there: changing one field alone must change its own key alone.
TEST_F(SavedRecordTest, EachFieldIsSavedUnderItsOwnKeyAlone) {
    AdsFields a;
    HeldItems h;
    MemoryStore fresh;
    // The baseline for every comparison below. The ads fields and held items are never changed in
    // this test, so their keys match the baseline each time.
    putGame(fresh, record, a, h);
    // Returns the keys whose stored value differs from the baseline after one change. If bookNum
    // and rodNum had traded keys, changing bookNum would return {"rodNum"} and fail, though both
    // are 1 in the file.
    auto keysChangedBy = [&](const std::function<void()>& change) {
        // Starts each round from a new record; otherwise earlier changes would pile up and their
        // keys would be reported again. The change comes as a function because it has to run after
        // this line.
        record = MyVar{};
        change();
        MemoryStore s;
        putGame(s, record, a, h);
        std::vector<std::string> changed;
        for (const std::string& key : s.keys())
            if (s.get(key) != fresh.get(key)) changed.push_back(key);
        return changed;
    };
    using Keys = std::vector<std::string>;
    for (const IntField& f : kInts) EXPECT_EQ(keysChangedBy([&] { record.*f.field = f.known; }), Keys{f.key});
    // Flag 1 exists in each array, as the smallest count in the table is 1, and it starts out
    // false, so setting it is a real change.
    for (const FlagField& f : kFlags) EXPECT_EQ(keysChangedBy([&] { MyVar::setFlag(record.*f.field, 1, true); }), Keys{f.key});
    // The pair is kept whole because a lambda in C++17 cannot capture a structured binding.
    for (const auto& entry : kBools) EXPECT_EQ(keysChangedBy([&] { record.*entry.second = true; }), Keys{entry.first});
}

// The record here is simply the fixture's newly built one. Comparing whole arrays checks the
// length and that every entry is false: CardTakeArr, with a count of 1, must be exactly two
// falses.
TEST_F(SavedRecordTest, ResetGivesEveryFlagArrayItsLength) {
    for (const FlagField& f : kFlags) EXPECT_EQ(record.*f.field, flagsTrueAt(f.count, {})) << f.key;
}

}  // namespace

namespace {

// Flags are booleans in the record and texts in the store: a load and a save of the hand-written
// file, through the file store, give back every key in its order with its value.
TEST_F(SavedRecordTest, TheHandWrittenSaveLoadsAndIsWrittenBackUnchanged) {
    AdsFields a;
    HeldItems h;
    StoredGame game = readGame(*handWritten);
    ASSERT_TRUE(game.ok()) << game.problem;
    applyGame(game, record, a, h);
    // A second folder, so the written save cannot overwrite the copy it is compared with.
    TempDir out{"larkvane-record-out"};
    {
        // The inner block closes this store before the same file is opened again below.
        FileStore written(out.path(), "Larkvane");
        putGame(written, record, a, h);
        ASSERT_TRUE(written.flush());
    }
    // Opened anew, so the comparison sees what reached the disk and not what the writing store
    // held in memory.
    const FileStore back(out.path(), "Larkvane");
    expectSameSave(back, *handWritten);
}

}  // namespace
