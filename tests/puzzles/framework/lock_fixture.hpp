#pragma once
// An item-use lock on a bare stage, with a stand-in for the main object: item icons md1..md41, a
// down arrow, and a record of what the lock asked of it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/clip_path.hpp"
#include "engine/stage.hpp"
#include "puzzles/framework/box_container.hpp"
#include "puzzles/framework/locks.hpp"
#include "state/my_var.hpp"
#include "support/test_library.hpp"

namespace lv::test {

// The box's container, as far as a box sees it.
class FakeContainer : public Clip, public BoxContainer {
public:
    void setFun() override { ++closes; }
    int closes = 0;
};

class FakePuzzleHost : public PuzzleHost {
public:
    explicit FakePuzzleHost(Stage& stage) : stage_(stage) {}
    Clip& mainClip() override { return *stage_.root(); }
    Stage& stage() override { return stage_; }
    void DisabledFunc(const Clip& taker) override { stage_.holdInput(taker); }
    void EnabledFunc(const Clip& taker) override { stage_.releaseInput(taker); }
    void RemFun() override {
        for (int n = 1; n <= 41; ++n)
            if (Clip* i = itemIcon(n)) i->gotoAndStop(1);
    }
    void coomonremo() override {
        used.push_back(lastTapped);
        RemFun();
        if (Clip* i = itemIcon(lastTapped)) i->setPosition(1500, 1000);
    }
    void subtakeInv(int n) override { taken.push_back(n); }
    void subtakeInv1(int n) override { takenAgain.push_back(n); }
    void ItextFun() override { ++countRefreshes; }
    void playSound(const std::string& name) override { sounds.push_back(name); }
    Clip* itemIcon(int n) override { return mainClip().child("md" + std::to_string(n)); }
    void BtnVisible_Fun() override { ++arrowRefreshes; }
    void showDownArrow(bool shown) override { downArrowShown = shown; }
    void progressChanged() override { ++progress; }

    int lastTapped = 0;
    std::vector<int> used, taken, takenAgain;
    std::vector<std::string> sounds;
    int countRefreshes = 0;
    int arrowRefreshes = 0, progress = 0;
    bool downArrowShown = true;

private:
    Stage& stage_;
};

class LockTest : public ::testing::Test {
protected:
    Stage stage;
    SymbolLibrary library;
    FakePuzzleHost host{stage};
    Locks locks{host};
    std::shared_ptr<FakeContainer> container;

    void SetUp() override {
        MyVar::reset_fun();
        library.addSymbol(symbolDef("Main", 1, {}));
        library.addSymbol(symbolDef("Icon", 2, {}));
        library.addSymbol(symbolDef("Part", 1, {}));
        library.addSymbol(symbolDef("Inset", 1, {}));
        // As drawn: the spot's frame 2 has an inner picture of its own, built anew.
        library.addSymbol(symbolDef("Spot", 2, {place("Part", "dd", 1, 1), place("Inset", "dd", 2, 2)}));
        locks.registerBehaviours(library);
        auto main = library.create("Main");
        stage.setRoot(main);
        for (int n = 1; n <= 41; ++n) {
            auto icon = library.create("Icon");
            icon->setName("md" + std::to_string(n));
            main->addChild(icon);
        }
    }
    void TearDown() override {
        EXPECT_EQ(stage.missingLabels(), std::vector<std::string>{}) << "every label gone to is drawn";
        MyVar::reset_fun();
    }

    // A lock symbol: `frames` long, with labels, and each named child on the frames it spans.
    struct Part {
        const char* name;
        int first, last;
        const char* symbol = "Part";
        double alpha = 1;  // as drawn
    };
    void defineLock(const std::string& symbol, int frames, std::map<std::string, int> labels,
                    const std::vector<Part>& parts) {
        std::vector<Placement> layers;
        for (const Part& p : parts) {
            layers.push_back(place(p.symbol, p.name, p.first, p.last));
            layers.back().alpha = p.alpha;
        }
        library.addSymbol(symbolDef(symbol, frames, layers, std::move(labels)));
    }
    // The lock as its close-up shows it, inside a container's `dd` as boxes stand.
    Clip* show(const std::string& symbol) {
        hide();
        container = std::make_shared<FakeContainer>();
        stage.root()->addChild(container);
        auto dd = library.create("Part");
        dd->setName("dd");
        container->addChild(dd);
        auto lock = library.create(symbol);
        lock->setName("lock");
        return dd->addChild(lock);
    }
    void hide() {
        if (container) stage.root()->removeChild(container.get());
        container.reset();
    }
    Clip* lock() { return container ? findClip(container.get(), "dd/lock") : nullptr; }
    Clip* part(const std::string& path) { return lock() ? findClip(lock(), path) : nullptr; }

    void select(int item) {
        host.RemFun();
        host.itemIcon(item)->gotoAndStop(2);
        host.lastTapped = item;
    }
    bool selected(int item) { return host.itemIcon(item)->currentFrame() == 2; }
    // A tap as the stage lets it through: nothing while input is locked or on a clip not listening.
    bool tap(const std::string& path) {
        Clip* c = part(path);
        if (!c || stage.inputLocked() || !c->hasHandlers(PointerKind::Tap)) return false;
        PointerEvent e;
        e.target = c;
        c->dispatch(PointerKind::Tap, e);
        return true;
    }
    bool armed(const std::string& path) {
        Clip* c = part(path);
        return c && c->hasHandlers(PointerKind::Tap);
    }
};

}  // namespace lv::test
