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


FlagArr flagsTrueAt(int count, const std::set<int>& on) {
    FlagArr a{false};
    for (int i = 1; i <= count; ++i) a.push_back(on.count(i) > 0);
    return a;
}

struct IntField {
    const char* key;
    int* field;
    int known;  // its value in save_v1.json
};
const std::vector<IntField> kInts = {
    {"lastFrame", &liveRecord().lastFrame, 9}, {"TopCount", &liveRecord().TopCount, 22}, {"cframe", &liveRecord().cframe, 9},
    {"spannerNum", &liveRecord().spannerNum, 1}, {"keyholeNum", &liveRecord().keyholeNum, 1}, {"nailNum", &liveRecord().nailNum, 1},
    {"bowlNum", &liveRecord().bowlNum, 1}, {"powder1Num", &liveRecord().powder1Num, 1}, {"sprayNum", &liveRecord().sprayNum, 1},
    {"bookNum", &liveRecord().bookNum, 1}, {"slide1Num", &liveRecord().slide1Num, 1}, {"rodNum", &liveRecord().rodNum, 1},
    {"screwNum", &liveRecord().screwNum, 1}, {"bottle1Num", &liveRecord().bottle1Num, 1}, {"knobNum", &liveRecord().knobNum, 1},
    {"tapNum", &liveRecord().tapNum, 1}, {"knifeNum", &liveRecord().knifeNum, 1}, {"colorfillerNum", &liveRecord().colorfillerNum, 1},
    {"greenroundNum", &liveRecord().greenroundNum, 1}, {"DiamondCount", &liveRecord().DiamondCount, 17},
    {"DiamondHitCount", &liveRecord().DiamondHitCount, 4}, {"CoinTakeCount", &liveRecord().CoinTakeCount, 3},
    {"KnifeHitCount", &liveRecord().KnifeHitCount, 8}, {"IconCount", &liveRecord().IconCount, 1}, {"IconTakeCount", &liveRecord().IconTakeCount, 2},
    {"IconHitCount", &liveRecord().IconHitCount, 3}, {"PaperCount", &liveRecord().PaperCount, 38}, {"PaperHitCount", &liveRecord().PaperHitCount, 5},
};

struct FlagField {
    const char* key;
    FlagArr* field;
    int count;              // flags after the "" at index 0
    std::set<int> knownOn;  // the entries "true" in save_v1.json
};
const std::vector<FlagField> kFlags = {
    {"FrmArr", &liveRecord().FrmArr, 33, {2, 7, 33}}, {"RemoteTakeArr", &liveRecord().RemoteTakeArr, 2, {1}},
    {"RemoteHitArr", &liveRecord().RemoteHitArr, 2, {2}}, {"SpannerHitArr", &liveRecord().SpannerHitArr, 2, {1, 2}},
    {"CutterTakeArr", &liveRecord().CutterTakeArr, 2, {1}}, {"ScrewdriverTakeArr", &liveRecord().ScrewdriverTakeArr, 2, {2}},
    {"ScrewdriverHitArr", &liveRecord().ScrewdriverHitArr, 3, {1, 3}}, {"PaperTakeArr", &liveRecord().PaperTakeArr, 5, {2, 5}},
    {"PaperHitArr", &liveRecord().PaperHitArr, 6, {1, 4, 6}}, {"CardTakeArr", &liveRecord().CardTakeArr, 1, {1}},
    {"DiamondTakeArr", &liveRecord().DiamondTakeArr, 4, {3}}, {"DiamondHitArr", &liveRecord().DiamondHitArr, 4, {1, 2, 4}},
    {"DiamondFixArr", &liveRecord().DiamondFixArr, 3, {2}}, {"CoinTakeArr", &liveRecord().CoinTakeArr, 3, {1, 2}},
    {"CoinHitArr", &liveRecord().CoinHitArr, 3, {3}}, {"KeyTakeArr", &liveRecord().KeyTakeArr, 2, {1, 2}},
    {"KeyHitArr", &liveRecord().KeyHitArr, 2, {1}}, {"IconTakeArr", &liveRecord().IconTakeArr, 4, {4}},
    {"IconHitArr", &liveRecord().IconHitArr, 4, {2, 3}}, {"KnifeHitArr", &liveRecord().KnifeHitArr, 9, {1, 5, 9}},
    {"OpenArr", &liveRecord().OpenArr, 10, {1, 4}}, {"BoxOpenArr", &liveRecord().BoxOpenArr, 10, {2, 6, 10}},
};

// All true in save_v1.json.
const std::vector<std::pair<const char*, bool*>> kBools = {
    {"downPressed", &liveRecord().downPressed}, {"ShapeClue", &liveRecord().ShapeClue}, {"ShapeDone", &liveRecord().ShapeDone},
    {"BottleClue", &liveRecord().BottleClue}, {"BottleDone", &liveRecord().BottleDone}, {"BoxNumberClue", &liveRecord().BoxNumberClue},
    {"BoxNumberDone", &liveRecord().BoxNumberDone}, {"DvdClue", &liveRecord().DvdClue}, {"DvdDone", &liveRecord().DvdDone},
    {"SprayClue", &liveRecord().SprayClue}, {"SprayDone", &liveRecord().SprayDone}, {"BookClue", &liveRecord().BookClue},
    {"BookDone", &liveRecord().BookDone}, {"CardClue", &liveRecord().CardClue}, {"CardDone", &liveRecord().CardDone},
    {"FlowerClue1", &liveRecord().FlowerClue1}, {"FlowerClue2", &liveRecord().FlowerClue2}, {"FlowerClue3", &liveRecord().FlowerClue3},
    {"FlowerDone", &liveRecord().FlowerDone}, {"BlackClue", &liveRecord().BlackClue}, {"BlackDone", &liveRecord().BlackDone},
    {"ColorClue", &liveRecord().ColorClue}, {"ColorDone", &liveRecord().ColorDone}, {"BallClue", &liveRecord().BallClue},
    {"BallDone", &liveRecord().BallDone}, {"MatchDone", &liveRecord().MatchDone}, {"Match_Done", &liveRecord().Match_Done},
    {"MatchShapeDone", &liveRecord().MatchShapeDone}, {"MoveDone", &liveRecord().MoveDone}, {"DiamondFixDone", &liveRecord().DiamondFixDone},
    {"DragDone", &liveRecord().DragDone}, {"CalculateDone", &liveRecord().CalculateDone}, {"RotateDone", &liveRecord().RotateDone},
    {"ImageDone", &liveRecord().ImageDone}, {"SwapDone", &liveRecord().SwapDone}, {"Swap_Done", &liveRecord().Swap_Done},
    {"LineDone", &liveRecord().LineDone}, {"Line_Done", &liveRecord().Line_Done}, {"cutter1_hitted", &liveRecord().cutter1_hitted},
    {"keyhole_hitted", &liveRecord().keyhole_hitted}, {"bowl_hitted", &liveRecord().bowl_hitted}, {"spray_hitted", &liveRecord().spray_hitted},
    {"slide1_hitted", &liveRecord().slide1_hitted}, {"rod_hitted", &liveRecord().rod_hitted}, {"screw_hitted", &liveRecord().screw_hitted},
    {"bottle1_hitted", &liveRecord().bottle1_hitted}, {"knob_hitted", &liveRecord().knob_hitted}, {"tap_hitted", &liveRecord().tap_hitted},
    {"colorfiller_hitted", &liveRecord().colorfiller_hitted}, {"greenround_hitted", &liveRecord().greenround_hitted},
    {"nail_hitted", &liveRecord().nail_hitted}, {"NextbtnPressed", &liveRecord().NextbtnPressed},
};

void setKnownRecord(AdsFields& a, HeldItems& h) {
    for (const IntField& f : kInts) *f.field = f.known;
    for (const FlagField& f : kFlags) *f.field = flagsTrueAt(f.count, f.knownOn);
    for (auto [key, field] : kBools) *field = true;
    a.timeCnt = 123.5;
    a.gid = 77;
    a.min = "12";
    a.sec = "34";
    a.timerunss = 754;
    a.score = 4321;
    h.ans = 29;
    h.array = {36, 14, 40};
}

class SavedRecordTest : public ::testing::Test {
protected:
    TempDir folder{"larkvane-record"};
    const std::string dir = folder.path();
    std::unique_ptr<FileStore> handWritten;  // a copy of save_v1.json: opening a bad file moves it aside

    void SetUp() override {
        std::filesystem::copy_file(std::string(LARKVANE_TEST_DATA) + "/save_v1.json", dir + "/Larkvane.json");
        handWritten = std::make_unique<FileStore>(dir, "Larkvane");
        ASSERT_FALSE(handWritten->openProblem()) << *handWritten->openProblem();
        MyVar::reset_fun();
    }
    void TearDown() override {
        handWritten.reset();
        MyVar::reset_fun();
    }
};

TEST_F(SavedRecordTest, LoadingTheHandWrittenSaveGivesEachFieldItsValue) {
    AdsFields a;
    HeldItems h;
    StoredGame game = readGame(*handWritten);
    ASSERT_TRUE(game.ok()) << game.problem;
    applyGame(game, a, h);
    for (const IntField& f : kInts) EXPECT_EQ(*f.field, f.known) << f.key;
    for (const FlagField& f : kFlags) EXPECT_EQ(*f.field, flagsTrueAt(f.count, f.knownOn)) << f.key;
    for (auto [key, field] : kBools) EXPECT_TRUE(*field) << key;
    EXPECT_EQ(liveRecord().PaperArr, (ItemTable{0, 21, 22, 27, 28, 29}));
    EXPECT_EQ(liveRecord().DiamondArr, (ItemTable{0, 8, 10, 11, 12}));
    EXPECT_EQ(liveRecord().CoinArr, (ItemTable{0, 32, 33, 34}));
    EXPECT_EQ(a.timeCnt, 123.5);
    EXPECT_EQ(a.gid, 77);
    EXPECT_EQ(a.min, "12");
    EXPECT_EQ(a.sec, "34");
    EXPECT_EQ(a.timerunss, 754);
    EXPECT_EQ(a.score, 4321);
    EXPECT_EQ(h.ans, 29);
    EXPECT_EQ(h.array, (std::vector<int>{36, 14, 40}));
}

TEST_F(SavedRecordTest, SavingTheKnownRecordWritesTheHandWrittenSave) {
    AdsFields a;
    HeldItems h;
    setKnownRecord(a, h);
    MemoryStore saved;
    putGame(saved, a, h);
    EXPECT_EQ(saved.meta(), handWritten->meta());
    ASSERT_EQ(saved.keys(), handWritten->keys());
    for (const std::string& key : saved.keys()) EXPECT_EQ(saved.get(key), handWritten->get(key)) << key;
}

// Fields that hold the same value in the file (every flag true, every taken 1) could trade keys
// unseen there: changing one field alone must change its own key alone.
TEST_F(SavedRecordTest, EachFieldIsSavedUnderItsOwnKeyAlone) {
    AdsFields a;
    HeldItems h;
    MemoryStore fresh;
    putGame(fresh, a, h);
    auto keysChangedBy = [&](const std::function<void()>& change) {
        MyVar::reset_fun();
        change();
        MemoryStore s;
        putGame(s, a, h);
        std::vector<std::string> changed;
        for (const std::string& key : s.keys())
            if (s.get(key) != fresh.get(key)) changed.push_back(key);
        return changed;
    };
    using Keys = std::vector<std::string>;
    for (const IntField& f : kInts) EXPECT_EQ(keysChangedBy([&] { *f.field = f.known; }), Keys{f.key});
    for (const FlagField& f : kFlags) EXPECT_EQ(keysChangedBy([&] { MyVar::setFlag(*f.field, 1, true); }), Keys{f.key});
    for (const auto& entry : kBools) EXPECT_EQ(keysChangedBy([&] { *entry.second = true; }), Keys{entry.first});
}

TEST_F(SavedRecordTest, ResetGivesEveryFlagArrayItsLength) {
    for (const FlagField& f : kFlags) EXPECT_EQ(*f.field, flagsTrueAt(f.count, {})) << f.key;
}

}  // namespace
