#pragma once
// Boots the real game headless and drives it through the real hit tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/harness.hpp"
#include "engine/clip.hpp"
#include "engine/sound_recorder.hpp"
#include "engine/store.hpp"
#include "services/simulated_ad_service.hpp"
#include "services/splash.hpp"
#include "shell/ads.hpp"
#include "shell/load_check.hpp"
#include "shell/winnability.hpp"
#include "state/my_var.hpp"
#include "support/temp_dir.hpp"

namespace lv::test {

// A pickup from first show to rest in the bar: it grows, settles, flies and bounces into its slot.
inline constexpr double kPickupMs = 1700;

class GameTest : public ::testing::Test {
protected:
    std::unique_ptr<Harness> h;

    TempDir scratchDir{"larkvane-test"};
    const std::string scratch = scratchDir.path();  // a folder of the test's own, for save files it prepares

    void SetUp() override { boot(""); }
    void TearDown() override {
        expectNoMissingLabels();
        h.reset();
    }

    void boot(const std::string& saveDir, const std::string& configFile = "") {
        expectNoMissingLabels();
        h.reset();
        HarnessSetup s;
        s.artDir = LARKVANE_ART_DIR;
        s.saveDir = saveDir;
        s.configFile = configFile;
        std::string error;
        h = Harness::boot(s, &error);
        ASSERT_TRUE(h) << error;
    }

    Ads& game() { return h->runtime().game(); }
    // The game's progress record; a new boot brings a new one.
    MyVar& record() { return h->runtime().record(); }
    Clip* find(const std::string& path) { return h->find(path); }
    int frame() { return game().currentFrame(); }
    std::string label() { return game().currentLabel(); }

    // Taps a clip as a player would; the test fails with the reason when that is not possible.
    void tap(const std::string& path) {
        std::string error;
        EXPECT_TRUE(h->tapClip(path, &error)) << path << ": " << error;
        h->wait(50);
    }
    bool canTap(const std::string& path) {
        std::string error;
        Clip* c = find(path);
        Point p;
        if (!c || !h->tapPoint(c, &p, &error)) return false;
        for (Clip* t = h->stage().hitTarget(p); t; t = t->parent())
            if (t->hasHandlers(PointerKind::Tap) || t->hasHandlers(PointerKind::Press)) return h->stage().receivesInput(*t);
        return false;
    }
    RecordingSound& sound() { return dynamic_cast<RecordingSound&>(h->runtime().sound()); }
    bool played(const std::string& name) {
        for (const SoundEvent& e : sound().events())
            if (e.name == name) return true;
        return false;
    }
    // A tap on `path` the game turns down: a rattle, and `shaken` (what the player sees of the thing
    // tapped) shakes, then stands where it stood.
    void expectRefused(const std::string& path, const std::string& shaken) {
        Clip* c = find(shaken);
        ASSERT_TRUE(c) << shaken;
        const double rest = c->x();
        sound().clear();
        std::string error;
        ASSERT_TRUE(h->tapClip(path, &error)) << path << ": " << error;
        h->wait(Stage::kFrameMs * 1.5);
        EXPECT_TRUE(played("rattle")) << path;
        EXPECT_NE(c->x(), rest) << shaken << " shakes";
        h->wait(kShakeMs);
        EXPECT_DOUBLE_EQ(c->x(), rest) << shaken << " comes back to rest";
    }
    static constexpr double kShakeMs = 400;
    bool shown(const std::string& path) {
        Clip* c = find(path);
        for (; c; c = c->parent())
            if (!c->visible()) return false;
        return find(path) != nullptr;
    }

    // A new process with the save the game wrote: everything comes from the file. Ends on the title.
    void bootFromSaveFile() {
        const std::string dir = scratch + "/keep";
        // Continued already, the game saves into that folder itself: the next process reads it there.
        if (h->saveDir() != dir) {
            std::filesystem::create_directories(dir);
            std::filesystem::copy_file(h->saveDir() + "/Larkvane.json", dir + "/Larkvane.json",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        boot(dir);
        toTitle();
    }

    void toTitle() {
        h->wait(Splash::kToTitleMs);
        ASSERT_EQ(label(), "playpage");
        // The splash ends on an interstitial when one has loaded: the player waits it out and closes it.
        if (h->runtime().ads().screen().fullScreen) {
            h->wait(SimulatedAdConfig{}.interstitialCloseMs);
            tap("**/ad_close");
        }
    }
    void toMainView() {
        toTitle();
        tap("play_btn");
        tap("next_btn");
        ASSERT_EQ(label(), "main");
    }
    // Puts the player in a view as arriving there would.
    void enterView(const std::string& viewLabel) {
        // Arriving means building the view afresh, even when it is the one shown.
        if (label() == viewLabel) game().gotoAndStop(viewLabel == "f7" ? "f6" : "f7");
        game().gotoAndStop(viewLabel);
        ASSERT_EQ(label(), viewLabel);
    }
    // Back in a view afresh, out of the close-up first if one is open (a continued game reopens it).
    void backInView(const std::string& viewLabel) {
        if (record().downPressed && shown("Down_btn")) tap("Down_btn");
        enterView(viewLabel);
    }
    // A hotspot's close-up, opened as a player reaches it from its view.
    void openHotspot(const std::string& viewLabel, const std::string& hotspot) {
        backInView(viewLabel);
        tap(hotspot);
    }
    // What the game keeps, without the clock that runs on meanwhile.
    nlohmann::json progress() {
        nlohmann::json s = h->hooks().state();
        for (const char* k : {"min", "sec", "timerunss", "score", "timeCnt"}) s.erase(k);
        return s;
    }
    // Home saves; a new process continues from the file alone, back in `view` with nothing lost.
    void homeAndContinue(const std::string& view) {
        nlohmann::json before = progress();
        tap("menubtn");
        tap("menubg/hm_btn");
        ASSERT_EQ(label(), "playpage");
        bootFromSaveFile();
        ASSERT_TRUE(shown("loadbtn")) << "the game refused its own save (the log above says why)";
        tap("loadbtn");
        ASSERT_EQ(label(), view);
        EXPECT_EQ(progress(), before);
    }
    void set(const std::string& key, const nlohmann::json& v) {
        std::string error;
        ASSERT_TRUE(h->hooks().set(key, v, &error)) << error;
    }
    // What the record and the bar can no longer reach, each with why; empty while every item and
    // lock still can be. The check is built once and holds nothing of a booted game.
    std::vector<std::string> outOfReach() { return winnability().outOfReach(record(), game().inventory().held()); }
    const WinnabilityCheck& winnability() {
        if (!winnability_) winnability_.emplace(h->runtime().library());
        return *winnability_;
    }
    // Why the game's own load would refuse a save of the game as it stands; empty when it takes it.
    std::string ownSaveRefusal() {
        MemoryStore store;
        putGame(store, record(), game(), game().inventory().held());
        return readPlayableGame(store, winnability(), record(), game(), game().inventory().held()).problem;
    }

private:
    // Every label the game went to is one its art has.
    void expectNoMissingLabels() {
        if (h) {
            EXPECT_EQ(h->stage().missingLabels(), std::vector<std::string>{});
        }
    }

    std::optional<WinnabilityCheck> winnability_;
};

}  // namespace lv::test
