#pragma once
// A mini-puzzle on a bare stage, with a stand-in for the main object that records what the puzzle
// asked of it.
#include <string>
#include <vector>

#include "puzzles/framework/lock_fixture.hpp"
#include "puzzles/minigames/minigames.hpp"

namespace lv::test {

class FakeMinigameHost : public MinigameHost {
public:
    FakeMinigameHost(Stage& stage, MyVar& record, ItemBar& bar, ViewArrows& arrows)
        : MinigameHost(stage, record, bar, arrows), puzzles(stage, record, bar, arrows) {}
    Clip& mainClip() override { return puzzles.mainClip(); }
    void playSound(const std::string& name) override { puzzles.playSound(name); }
    void progressChanged() override { puzzles.progressChanged(); }

    void allremovedfuns() override { ++allRemoved; }
    void showEscapeScreen() override { ++escapes; }

    FakePuzzleHost puzzles;  // the shared calls and their record
    int allRemoved = 0, escapes = 0;
};

// The stage, the library with the icons md1..md41, and the mini-puzzles bound to it.
class MinigameTest : public LockTest {
protected:
    FakeMinigameHost minigameHost{stage, record, bar, arrows};
    Minigames minigames{minigameHost};

    void SetUp() override {
        LockTest::SetUp();
        minigames.registerBehaviours(library);
    }
};

}  // namespace lv::test
