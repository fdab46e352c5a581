#pragma once
// A mini-puzzle on a bare stage, with a stand-in for the main object that records what the puzzle
// asked of it.
#include <functional>
#include <string>
#include <vector>

#include "puzzles/framework/lock_fixture.hpp"
#include "puzzles/minigames/minigames.hpp"

namespace lv::test {

class FakeMinigameHost : public MinigameHost {
public:
    explicit FakeMinigameHost(Stage& stage) : puzzles(stage) {}
    Clip& mainClip() override { return puzzles.mainClip(); }
    Stage& stage() override { return puzzles.stage(); }
    void DisabledFunc(const Clip& taker) override { puzzles.DisabledFunc(taker); }
    void EnabledFunc(const Clip& taker) override { puzzles.EnabledFunc(taker); }
    void RemFun() override { puzzles.RemFun(); }
    void coomonremo() override { puzzles.coomonremo(); }
    void subtakeInv(int n) override { puzzles.subtakeInv(n); }
    void subtakeInv1(int n) override { puzzles.subtakeInv1(n); }
    void ItextFun() override { puzzles.ItextFun(); }
    void playSound(const std::string& name) override { puzzles.playSound(name); }
    Clip* itemIcon(int n) override { return puzzles.itemIcon(n); }
    void BtnVisible_Fun() override { puzzles.BtnVisible_Fun(); }
    void showDownArrow(bool shown) override { puzzles.showDownArrow(shown); }
    void progressChanged() override { puzzles.progressChanged(); }

    void IconTakeFun() override { ++iconsTakenAway; }
    void PaperHitChkFun() override { ++stripChecks; }
    void DiamondHitChkFun() override {
        if (diamondCheck) diamondCheck();
    }
    void allremovedfuns() override { ++allRemoved; }
    void hideArrows() override { arrowsHidden = true; }
    void showEscapeScreen() override { ++escapes; }
    void setMClip(Clip* closeUp) override { mclip = closeUp; }
    void InnerLeft_btnFun() override { inner.push_back("left"); }
    void InnerRight_btnFun() override { inner.push_back("right"); }

    FakePuzzleHost puzzles;  // the shared calls and their record
    int iconsTakenAway = 0, stripChecks = 0, allRemoved = 0, escapes = 0;
    bool arrowsHidden = false;
    Clip* mclip = nullptr;
    std::function<void()> diamondCheck;  // the bar's matching, as a test wants it
    std::vector<std::string> inner;
};

// The stage, the library with the icons md1..md41, and the mini-puzzles bound to it.
class MinigameTest : public LockTest {
protected:
    FakeMinigameHost minigameHost{stage};
    Minigames minigames{minigameHost};

    void SetUp() override {
        LockTest::SetUp();
        minigames.registerBehaviours(library);
    }
};

}  // namespace lv::test
