#pragma once
// A mini-puzzle on a bare stage, with a stand-in for the main object that records what the puzzle
// asked of it.
#include <string>
#include <vector>

#include "../framework/lock_fixture.hpp"
#include "puzzles/minigames/minigames.hpp"

namespace lv::test {

class FakeMinigameHost : public MinigameHost {
public:
    FakeMinigameHost(Stage& stage, ItemBar& bar) : MinigameHost(stage, bar), puzzles(stage, bar) {}
    Clip& mainClip() override { return puzzles.mainClip(); }
    void playSound(const std::string& name) override { puzzles.playSound(name); }
    void BtnVisible_Fun() override { puzzles.BtnVisible_Fun(); }
    void showDownArrow(bool shown) override { puzzles.showDownArrow(shown); }
    void progressChanged() override { puzzles.progressChanged(); }

    void allremovedfuns() override { ++allRemoved; }
    void hideArrows() override { arrowsHidden = true; }
    void showEscapeScreen() override { ++escapes; }
    void setMClip(Clip* closeUp) override { mclip = closeUp; }
    void InnerLeft_btnFun() override { inner.push_back("left"); }
    void InnerRight_btnFun() override { inner.push_back("right"); }

    FakePuzzleHost puzzles;  // the shared calls and their record
    int allRemoved = 0, escapes = 0;
    bool arrowsHidden = false;
    Clip* mclip = nullptr;
    std::vector<std::string> inner;
};

// The stage, the library with the icons md1..md41, and the mini-puzzles bound to it.
class MinigameTest : public LockTest {
protected:
    FakeMinigameHost minigameHost{stage, bar};
    Minigames minigames{minigameHost};

    void SetUp() override {
        LockTest::SetUp();
        minigames.registerBehaviours(library);
    }
};

}  // namespace lv::test
