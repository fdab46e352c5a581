// The music and effects levels of the in-game menu: steps of 10 within 0..100, applied at once and
// kept across launches in the settings file beside the save, never in the save itself.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/sound_recorder.hpp"
#include "platform/file_store.hpp"
#include "shell/sound_settings.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

// Runs launches on one folder that outlasts them, so settings written by one game are there for
// the next. text() and tapTimes() work on the in-game menu, which launch() leaves open.
class SoundLevelsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        folder = scratch + "/saves";
        std::filesystem::create_directories(folder);
    }
    // Looked up on each call, so after a boot it gives the new runtime's recorder. The cast throws
    // if the sound is of another type.
    RecordingSound& sound() { return dynamic_cast<RecordingSound&>(h->runtime().sound()); }
    std::string text(const char* figure) { return find(std::string("menubg/") + figure)->text(); }
    // A new process on the folder, into the hall: a new game, or the saved one continued.
    void launch(bool continued) {
        // Continuing needs a save in the folder, as the Continue button is missing without one; a
        // new game passes the instructions first, hence the extra tap.
        boot(folder);
        toTitle();
        tap(continued ? "loadbtn" : "play_btn");
        if (!continued) tap("next_btn");
        tap("menubtn");
    }
    void tapTimes(const char* button, int times) {
        for (int i = 0; i < times; ++i) tap(std::string("menubg/") + button);
    }
    std::string folder;
};

TEST_F(SoundLevelsTest, StepsAreAppliedShownAndKeptAcrossARestart) {
    launch(false);
    EXPECT_EQ(sound().levels(), (SoundLevels{100, 100}));
    // Three steps take 100 to 70. Of the twelve effects steps ten reach 0 and two must do nothing,
    // so one step up gives 10; without the stop it would be -10.
    tapTimes("musicDown", 3);
    tapTimes("effectsDown", 12);  // stops at 0
    tapTimes("effectsUp", 1);
    EXPECT_EQ(sound().levels(), (SoundLevels{70, 10}));
    EXPECT_EQ(text("musicLevel"), "70 %");
    EXPECT_EQ(text("effectsLevel"), "10 %");

    // Home writes the save that launch(true) continues from.
    tap("menubg/hm_btn");
    launch(true);
    EXPECT_EQ(sound().levels(), (SoundLevels{70, 10}));
    EXPECT_EQ(text("musicLevel"), "70 %");
    EXPECT_FALSE(h->runtime().game().services().store.has("musicLevel")) << "never in the save";
}

TEST_F(SoundLevelsTest, AStoredValueOutOfRangeIsKeptAsideAndNoneIsTaken) {
    const struct {
        const char* what;
        const char* file;
    } cases[] = {
        {"not a step", R"({"musicLevel": 55, "effectsLevel": 40})"},
        {"too loud", R"({"musicLevel": 40, "effectsLevel": 110})"},
        {"below nothing", R"({"musicLevel": -10})"},
        {"not a number", R"({"musicLevel": "loud"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the copy set aside by the previous case would still be there, and the count
        // would be 2.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/LarkvaneSettings.json") << c.file;
        boot(folder);
        // Both levels fall back together: in the first case 40 is a valid effects level, yet it is
        // dropped because 55 is not a multiple of 10.
        EXPECT_EQ(sound().levels(), (SoundLevels{100, 100}));
        int keptAside = 0;
        for (const auto& f : std::filesystem::directory_iterator(folder))
            keptAside += f.path().filename().string().starts_with("LarkvaneSettings.json.bad-");
        EXPECT_EQ(keptAside, 1);
    }
}

TEST(SoundSettings, ReadsWhatItWritesAndFullLevelsWhenLeftOut) {
    MemoryStore store;
    EXPECT_EQ(readSoundLevels(store).levels, (SoundLevels{100, 100}));
    // Uses 0 because it is a real level: it has to come back as 0, not be taken for a missing
    // value and read as 100.
    writeSoundLevels(store, {0, 30});
    const StoredLevels read = readSoundLevels(store);
    EXPECT_EQ(read.levels, (SoundLevels{0, 30}));
    EXPECT_FALSE(read.problem);
}

}  // namespace
