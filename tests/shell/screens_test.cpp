/*
 * Plays the game's screens from the player's side: taps on named clips lead from the title through
 * the instructions to the hall, its views and the escape screen, while the checks read the label,
 * clip positions, the record and the store. The fixture walks a booted game to the title or the
 * hall, and a test goes on from there. set() and gotoAndStop() put the game in a state without
 * tapping through the play before it. Tests of saving keep a fixed order: reach a known state,
 * leave through a control that writes the save, boot again on a file, then look at the title.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/sound_recorder.hpp"
#include "engine/store.hpp"
#include "support/game_fixture.hpp"
#include "support/hint_recorder.hpp"
#include "support/log_capture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

class ScreensTest : public GameTest {};

// Opened in binary so that NUL bytes and line ends arrive unchanged, which the byte-for-byte
// comparison of kept saves depends on. A file that cannot be opened reads as an empty string, not
// as an error.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ScreensTest, BootTitleInstructionsMain) {
    EXPECT_EQ(frame(), 1);
    toTitle();
    EXPECT_FALSE(shown("loadbtn"));  // a first start has nothing to continue
    tap("play_btn");
    EXPECT_EQ(label(), "instrcutionpage");
    tap("next_btn");
    EXPECT_EQ(label(), "main");
    // The record holds the screen as a frame number: 4 for the hall here, 12 for the escape screen
    // further down.
    EXPECT_EQ(record().lastFrame, 4);
    EXPECT_TRUE(game().once);
    EXPECT_TRUE(game().gametimeStart);
}

TEST_F(ScreensTest, TitleAndInstructionsReadyTheScreenTheyLeadTo) {
    HintRecorder hints;
    h->stage().setPictureHints(&hints);
    toTitle();
    EXPECT_TRUE(hints.has("screen_instructions"));
    EXPECT_FALSE(hints.has("view1_bg"));
    tap("play_btn");
    EXPECT_TRUE(hints.has("view1_bg"));
    // Hints are replaced, not added to: the instructions picture, wanted while the title was up,
    // has to be gone once that screen is shown.
    EXPECT_FALSE(hints.has("screen_instructions"));
    // The recorder lives on this test's stack and the stage belongs to the fixture, so the stage
    // must let go of it before it is destroyed.
    h->stage().setPictureHints(nullptr);
}

// Every control a screen arms is placed by its art; a missing one is logged, not silently skipped.
TEST_F(ScreensTest, EveryScreenFindsTheControlsItArms) {
    // Capturing starts before the title, so a control missed on the way to the hall is caught as
    // well.
    LogCapture log;
    toMainView();
    for (const char* view : {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "main"}) enterView(view);
    set("OpenArr[10]", "true");  // the front door open: Continue leads to the escape screen
    tap("menubtn");
    tap("menubg/hm_btn");
    tap("loadbtn");
    EXPECT_EQ(label(), "finalpages");
    EXPECT_FALSE(log.contains("No control")) << log.text();
}

TEST_F(ScreensTest, MenusOpenAndClose) {
    toTitle();
    tap("menubtn1");
    EXPECT_EQ(find("menubg1")->y(), 0);
    tap("menubg1/sytrhujcopy_34");
    // An open panel has y 0. The close button parks it at -700 and Home at -750, so these checks
    // also tell which of the two handlers ran.
    EXPECT_EQ(find("menubg1")->y(), -700);
    tap("menubtn1");
    tap("menubg1/hm_btn");
    EXPECT_EQ(find("menubg1")->y(), -750);
    EXPECT_EQ(label(), "playpage");
    tap("Symbol66copy2_41/mc");
    EXPECT_EQ(find("insbg")->y(), 0);
    tap("**/Symbol68copy2_47/mc");
    EXPECT_EQ(find("insbg")->y(), -700);

    tap("play_btn");
    tap("menubtn1");
    tap("menubg1/hm_btn");  // on the instructions it only hides the menu
    EXPECT_EQ(label(), "instrcutionpage");
    EXPECT_FALSE(find("Symbol66copy2_41"));  // the page is the help itself: no second copy over it

    tap("next_btn");
    tap("menubtn");
    EXPECT_EQ(find("menubg")->y(), 0);
    EXPECT_TRUE(game().gametimePause);
    tap("menubg/sytrhujcopy2_308");
    EXPECT_EQ(find("menubg")->y(), -700);
    EXPECT_FALSE(game().gametimePause);
}

TEST_F(ScreensTest, SoundToggleMutesAndRestartsTheMusic) {
    toMainView();
    auto& sound = dynamic_cast<RecordingSound&>(h->runtime().sound());
    tap("menubtn");
    // Drops what opening the menu and the music before it recorded, so the checks below see just
    // the toggle's own events.
    sound.clear();
    tap("menubg/bg_snd");
    EXPECT_TRUE(game().ef_mut);
    EXPECT_EQ(find("menubg/bg_snd")->currentFrame(), 2);
    ASSERT_FALSE(sound.events().empty());
    // StopAll must come last: if the toggle's click were played after the music stopped, back()
    // would be that Play event.
    EXPECT_EQ(sound.events().back().kind, SoundEvent::Kind::StopAll);
    tap("menubg/bg_snd");
    EXPECT_FALSE(game().ef_mut);
    // The music at once, and the toggle's click over it.
    const std::vector<SoundEvent> tail(sound.events().end() - 2, sound.events().end());
    EXPECT_EQ(tail, (std::vector<SoundEvent>{{SoundEvent::Kind::Play, "bgSound", kLoopForever}, {SoundEvent::Kind::Play, "Button", 0}}));
}

TEST_F(ScreensTest, PlayAgainOnTheEscapeScreenResetsEverything) {
    toMainView();
    set("FrmArr[2]", "true");
    set("Line_Done", true);
    game().score = 777;
    // The total is filled in on arrival, so the score has to be set before this jump.
    game().gotoAndStop("finalpages");
    EXPECT_EQ(find("total_txt")->text(), "777");
    for (const char* control : {"Right_btn", "Left_btn", "Down_btn", "menubtn"}) EXPECT_FALSE(shown(control)) << control;
    EXPECT_EQ(record().lastFrame, 12);
    tap("again_btn");
    EXPECT_EQ(label(), "playpage");
    EXPECT_FALSE(record().FrmArr[2]);
    EXPECT_FALSE(record().Line_Done);
    EXPECT_EQ(game().score, 0);
    // Play Again empties the store in the running game, without a restart, and so the title it
    // leads to has no Continue.
    EXPECT_EQ(h->runtime().game().services().store.sizeBytes(), 0u);
    EXPECT_FALSE(shown("loadbtn"));
}

TEST_F(ScreensTest, HomeSavesAndContinueRestoresTheSameCloseUp) {
    toMainView();
    set("Line_Done", true);
    set("array", {14, 9});
    game().score = 350;
    enterView("f2");
    tap("Clip3/mv12");
    ASSERT_TRUE(record().downPressed);
    // Taken while the close-up is open and compared with the state after closing, reopening,
    // saving, booting and continuing, so none of those steps may leave a trace in it.
    nlohmann::json before = h->hooks().state();

    tap("Down_btn");  // close and reopen to make sure the view comes back as it was left
    tap("Clip3/mv12");
    tap("menubtn");
    tap("menubg/hm_btn");
    EXPECT_EQ(label(), "playpage");

    bootFromSaveFile();
    ASSERT_TRUE(shown("loadbtn"));
    tap("loadbtn");
    EXPECT_EQ(label(), "f2");
    // Frame 2 is the opened close-up: Continue has to bring back the picture as well as the label,
    // and Down must then make the hotspot tappable again.
    EXPECT_EQ(find("Clip3/mv12")->currentFrame(), 2);
    nlohmann::json after = h->hooks().state();
    EXPECT_EQ(after, before);
    tap("Down_btn");
    EXPECT_TRUE(canTap("Clip3/mv12"));
}

// Whether the store refuses the file or the game refuses what it holds, the game starts, offers no
// Continue, says why, and keeps the player's file aside exactly as it was.
TEST_F(ScreensTest, UnusableSaveIsKeptAsideAndNotOffered) {
    toMainView();
    std::string error;
    ASSERT_TRUE(h->hooks().give(2, &error)) << error;
    set("spannerNum", 1);  // the spanner was taken from its place: it is in the bar now, or nowhere
    // The file is read straight after this key, with no wait between, so the save has to be on
    // disk when backKey() returns.
    h->backKey();
    const std::string good = readAll(h->saveDir() + "/Larkvane.json");
    // Parses the good save afresh for each case, so one case's edit cannot reach the next. The
    // ordered JSON type keeps the keys in their written order.
    const auto edited = [&](const std::function<void(nlohmann::ordered_json&)>& change) {
        auto j = nlohmann::ordered_json::parse(good);
        change(j);
        return j.dump();
    };
    std::string rawNul = good;
    // Lands after the third letter, giving "lar", a NUL, then "kvane-save": a raw control byte
    // inside a JSON string, which the parser must reject. The escaped NUL case differs, as dump()
    // writes it as an escape, so the file parses and the check of the key has to refuse it.
    rawNul.insert(good.find("larkvane-save") + 3, 1, '\0');
    struct Case {
        const char* what;
        std::string bytes;
        // A part of the log text is enough to match, so a case names just the words that tell its
        // refusal from the others.
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"cut short", good.substr(0, good.size() / 2), "not valid JSON"},
        {"only one key", R"({"meta":{"format":"larkvane-save","version":1},"keys":{"lastFrame":5}})", "is missing"},
        {"failed check", edited([](auto& j) { j["keys"]["lastFrame"] = 99; }), "key \"lastFrame\""},
        {"missing key", edited([](auto& j) { j["keys"].erase("score"); }), "key \"score\" is missing"},
        {"newer version", edited([](auto& j) { j["meta"]["version"] = 2; }),
         "save format version 2 is newer than this game (1)"},
        {"nested 100000 deep", R"({"keys":{"deep":)" + std::string(100000, '[') + std::string(100000, ']') + "}}",
         "nested deeper than 3 levels"},
        {"raw NUL byte", rawNul, "not valid JSON"},
        {"escaped NUL in a text", edited([](auto& j) { j["keys"]["min"] = std::string("0\0" "7", 3); }),
         "key \"min\": not a clock text"},
        {"held item written with a sign", edited([](auto& j) { j["keys"]["array"] = {"+2"}; }),
         "key \"array\": holds something that is not an item number"},
        {"hundreds of keys no game wrote",
         edited([](auto& j) {
             // Adds note0 to note299, and the expected message gives their count in one line.
             for (int k = 0; k < 300; ++k) j["keys"]["note" + std::to_string(k)] = 0;
         }),
         "holds 300 keys this game does not know"},
        // Each passes every check of its keys, but the game could no longer be finished.
        {"held items emptied", edited([](auto& j) { j["keys"]["array"] = nlohmann::ordered_json::array(); }),
         "Symbol50_100 lock on frame 1: it needs item 2 (spanner), which was taken"},
        {"a done flag set before its pickup was taken", edited([](auto& j) { j["keys"]["FrmArr"][22] = "true"; }),
         "it can no longer be finished: Symbol92_536 lock at a2: hotspot 22 is done and no longer opens"},
        {"a taken flag set with the item nowhere", edited([](auto& j) { j["keys"]["knifeNum"] = 1; }),
         "Symbol112_106 lock at a2: it needs item 37 (knife), which was taken and is no longer held"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's index names its folder (the first is "0"), which works because c is a
        // reference into the vector. A folder per case keeps the count of files set aside from
        // including an earlier case's.
        const std::string dir = scratch + "/" + std::to_string(&c - cases.data());
        std::filesystem::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before boot() opens the save.
        std::ofstream(dir + "/Larkvane.json", std::ios::binary) << c.bytes;
        // Must exist before boot(), since a file may already be refused while the store opens.
        LogCapture log;
        boot(dir);
        toTitle();
        EXPECT_FALSE(shown("loadbtn"));
        EXPECT_TRUE(log.contains(c.reason)) << log.text();
        EXPECT_FALSE(std::filesystem::exists(dir + "/Larkvane.json"));
        std::vector<std::string> aside;
        // The dot ending the prefix leaves out Larkvane.json itself and counts just names that
        // extend it.
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().filename().string().rfind("Larkvane.json.", 0) == 0) aside.push_back(e.path().string());
        ASSERT_EQ(aside.size(), 1u);
        const std::string kept = readAll(aside[0]);
        // Compared inside EXPECT_TRUE so that a failure prints two sizes; EXPECT_EQ would print
        // the contents, over 200000 characters in the deeply nested case.
        EXPECT_TRUE(kept == c.bytes) << aside[0] << " holds " << kept.size() << " bytes, not the "
                                     << c.bytes.size() << " of the original";
    }
}

}  // namespace
