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

using M = MyVar;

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
    {"lastFrame", &M::lastFrame, 9}, {"TopCount", &M::TopCount, 22}, {"cframe", &M::cframe, 9},
    {"spannerNum", &M::spannerNum, 1}, {"keyholeNum", &M::keyholeNum, 1}, {"nailNum", &M::nailNum, 1},
    {"bowlNum", &M::bowlNum, 1}, {"powder1Num", &M::powder1Num, 1}, {"sprayNum", &M::sprayNum, 1},
    {"bookNum", &M::bookNum, 1}, {"slide1Num", &M::slide1Num, 1}, {"rodNum", &M::rodNum, 1},
    {"screwNum", &M::screwNum, 1}, {"bottle1Num", &M::bottle1Num, 1}, {"knobNum", &M::knobNum, 1},
    {"tapNum", &M::tapNum, 1}, {"knifeNum", &M::knifeNum, 1}, {"colorfillerNum", &M::colorfillerNum, 1},
    {"greenroundNum", &M::greenroundNum, 1}, {"DiamondCount", &M::DiamondCount, 17},
    {"DiamondHitCount", &M::DiamondHitCount, 4}, {"CoinTakeCount", &M::CoinTakeCount, 3},
    {"KnifeHitCount", &M::KnifeHitCount, 8}, {"IconCount", &M::IconCount, 1}, {"IconTakeCount", &M::IconTakeCount, 2},
    {"IconHitCount", &M::IconHitCount, 3}, {"PaperCount", &M::PaperCount, 38}, {"PaperHitCount", &M::PaperHitCount, 5},
};

struct FlagField {
    const char* key;
    FlagArr* field;
    int count;              // flags after the "" at index 0
    std::set<int> knownOn;  // the entries "true" in save_v1.json
};
const std::vector<FlagField> kFlags = {
    {"FrmArr", &M::FrmArr, 33, {2, 7, 33}}, {"RemoteTakeArr", &M::RemoteTakeArr, 2, {1}},
    {"RemoteHitArr", &M::RemoteHitArr, 2, {2}}, {"SpannerHitArr", &M::SpannerHitArr, 2, {1, 2}},
    {"CutterTakeArr", &M::CutterTakeArr, 2, {1}}, {"ScrewdriverTakeArr", &M::ScrewdriverTakeArr, 2, {2}},
    {"ScrewdriverHitArr", &M::ScrewdriverHitArr, 3, {1, 3}}, {"PaperTakeArr", &M::PaperTakeArr, 5, {2, 5}},
    {"PaperHitArr", &M::PaperHitArr, 6, {1, 4, 6}}, {"CardTakeArr", &M::CardTakeArr, 1, {1}},
    {"DiamondTakeArr", &M::DiamondTakeArr, 4, {3}}, {"DiamondHitArr", &M::DiamondHitArr, 4, {1, 2, 4}},
    {"DiamondFixArr", &M::DiamondFixArr, 3, {2}}, {"CoinTakeArr", &M::CoinTakeArr, 3, {1, 2}},
    {"CoinHitArr", &M::CoinHitArr, 3, {3}}, {"KeyTakeArr", &M::KeyTakeArr, 2, {1, 2}},
    {"KeyHitArr", &M::KeyHitArr, 2, {1}}, {"IconTakeArr", &M::IconTakeArr, 4, {4}},
    {"IconHitArr", &M::IconHitArr, 4, {2, 3}}, {"KnifeHitArr", &M::KnifeHitArr, 9, {1, 5, 9}},
    {"OpenArr", &M::OpenArr, 10, {1, 4}}, {"BoxOpenArr", &M::BoxOpenArr, 10, {2, 6, 10}},
};

// All true in save_v1.json.
const std::vector<std::pair<const char*, bool*>> kBools = {
    {"downPressed", &M::downPressed}, {"ShapeClue", &M::ShapeClue}, {"ShapeDone", &M::ShapeDone},
    {"BottleClue", &M::BottleClue}, {"BottleDone", &M::BottleDone}, {"BoxNumberClue", &M::BoxNumberClue},
    {"BoxNumberDone", &M::BoxNumberDone}, {"DvdClue", &M::DvdClue}, {"DvdDone", &M::DvdDone},
    {"SprayClue", &M::SprayClue}, {"SprayDone", &M::SprayDone}, {"BookClue", &M::BookClue},
    {"BookDone", &M::BookDone}, {"CardClue", &M::CardClue}, {"CardDone", &M::CardDone},
    {"FlowerClue1", &M::FlowerClue1}, {"FlowerClue2", &M::FlowerClue2}, {"FlowerClue3", &M::FlowerClue3},
    {"FlowerDone", &M::FlowerDone}, {"BlackClue", &M::BlackClue}, {"BlackDone", &M::BlackDone},
    {"ColorClue", &M::ColorClue}, {"ColorDone", &M::ColorDone}, {"BallClue", &M::BallClue},
    {"BallDone", &M::BallDone}, {"MatchDone", &M::MatchDone}, {"Match_Done", &M::Match_Done},
    {"MatchShapeDone", &M::MatchShapeDone}, {"MoveDone", &M::MoveDone}, {"DiamondFixDone", &M::DiamondFixDone},
    {"DragDone", &M::DragDone}, {"CalculateDone", &M::CalculateDone}, {"RotateDone", &M::RotateDone},
    {"ImageDone", &M::ImageDone}, {"SwapDone", &M::SwapDone}, {"Swap_Done", &M::Swap_Done},
    {"LineDone", &M::LineDone}, {"Line_Done", &M::Line_Done}, {"cutter1_hitted", &M::cutter1_hitted},
    {"keyhole_hitted", &M::keyhole_hitted}, {"bowl_hitted", &M::bowl_hitted}, {"spray_hitted", &M::spray_hitted},
    {"slide1_hitted", &M::slide1_hitted}, {"rod_hitted", &M::rod_hitted}, {"screw_hitted", &M::screw_hitted},
    {"bottle1_hitted", &M::bottle1_hitted}, {"knob_hitted", &M::knob_hitted}, {"tap_hitted", &M::tap_hitted},
    {"colorfiller_hitted", &M::colorfiller_hitted}, {"greenround_hitted", &M::greenround_hitted},
    {"nail_hitted", &M::nail_hitted}, {"NextbtnPressed", &M::NextbtnPressed},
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
    EXPECT_EQ(M::PaperArr, (ItemTable{0, 21, 22, 27, 28, 29}));
    EXPECT_EQ(M::DiamondArr, (ItemTable{0, 8, 10, 11, 12}));
    EXPECT_EQ(M::CoinArr, (ItemTable{0, 32, 33, 34}));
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
