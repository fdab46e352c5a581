// Whatever state play reaches, the game's own save of it must pass the load's checks, the winnability
// check among them, and come back the same: otherwise the next start would refuse the player's game.
// Nor may play ever leave an item or a lock out of reach.
#include <fstream>
#include <random>
#include <sstream>

#include "app/script_runner.hpp"
#include "engine/store.hpp"
#include "shell/load_check.hpp"
#include "state/save_game.hpp"
#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

class ReachableSavesTest : public GameTest {
protected:
    int stepsInAGame = 0;  // the steps checked: a walk that never set up a game checks nothing

    void expectSavesAndLoads(const std::string& where) {
        if (!game().once) return;  // no game has been set up: nothing would be saved
        ++stepsInAGame;
        MemoryStore store;
        const HeldItems& held = game().inventory().held();
        putGame(store, record(), game(), held);
        const nlohmann::json before = liveGame(record(), game(), held);
        // As the game's own load takes it: every key checked, and asked whether it can still be won.
        StoredGame stored = readPlayableGame(store, winnability(), record(), game(), held);
        ASSERT_TRUE(stored.ok()) << where << ": " << stored.problem;
        ASSERT_EQ(liveGame(record(), game(), held), before) << where << ": the load's check left the record changed";
        MyVar loadedRecord;
        AdsFields loaded = game();
        HeldItems loadedHeld = held;
        applyGame(stored, loadedRecord, loaded, loadedHeld);
        ASSERT_EQ(liveGame(loadedRecord, loaded, loadedHeld), before) << where;
        const std::vector<std::string> lost = outOfReach();
        ASSERT_TRUE(lost.empty()) << where << ": " << lost.front();
    }

    void collectTappable(Clip* c, std::vector<Clip*>& out) {
        if (!c->visible()) return;
        if (c->hasHandlers(PointerKind::Tap) || c->hasHandlers(PointerKind::Press)) out.push_back(c);
        for (int i = 0; i < c->numChildren(); ++i) collectTappable(c->childAt(i), out);
    }
};

TEST_F(ReachableSavesTest, EveryStepOfTheScriptedWalks) {
    for (const char* name : {"tour.script", "escape.script"}) {
        boot("");
        stepsInAGame = 0;
        std::ifstream script(std::string(LARKVANE_TEST_DATA) + "/../scripts/" + name);
        ASSERT_TRUE(script) << name;
        std::string line;
        for (int n = 1; std::getline(script, line); ++n) {
            // Pictures and dumps are for the docs; the walk is the rest.
            if (line.rfind("shot ", 0) == 0 || line.rfind("state ", 0) == 0) continue;
            std::istringstream one(line);
            ScriptResult r = runScript(*h, one);
            ASSERT_EQ(r.exitCode, 0) << name << ":" << n << ": " << r.message;
            expectSavesAndLoads(std::string(name) + ":" + std::to_string(n) + " " + line);
        }
        EXPECT_GT(stepsInAGame, 0) << name << " never set up a game";
    }
}

// Taps on whatever can be tapped, in a fixed random order, with waits, trips to the background and
// key presses between them.
TEST_F(ReachableSavesTest, EveryStepOfARandomWalk) {
    std::mt19937 rng(20261223);
    for (int step = 0; step < 600; ++step) {
        const unsigned action = rng() % 20;
        std::string what;
        if (action < 14) {
            std::vector<Clip*> tappable;
            collectTappable(h->root(), tappable);
            if (tappable.empty()) continue;
            Clip* target = tappable[rng() % tappable.size()];
            Point at;
            std::string error;
            // The exit dialog would end the walk.
            if (target->name() == "okBtn" || !h->tapPoint(target, &at, &error)) continue;
            what = "tap " + target->path();
            h->tap(at);
            h->wait(static_cast<double>(rng() % 600));
        } else if (action < 17) {
            const double ms = static_cast<double>(rng() % 5000);
            what = "wait " + std::to_string(ms);
            h->wait(ms);
        } else if (action < 18) {
            what = "background and resume";
            h->background();
            h->resume();
        } else {
            what = "key";
            h->backKey();
        }
        expectSavesAndLoads("step " + std::to_string(step) + ": " + what);
    }
    EXPECT_GT(stepsInAGame, 0) << "the walk never set up a game";
}

}  // namespace
