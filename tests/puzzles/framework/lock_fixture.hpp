#pragma once
// An item-use lock on a bare stage, with stand-ins for the bar (item icons md1..md41), the rooms'
// arrows and the main object, and a record of what the lock asked of each.
#include <gtest/gtest.h>

#include <functional>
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

// The bar as the content sees it: icons md1..md41 on the stage's root, and a record of the calls.
class FakeItemBar : public ItemBar {
public:
    explicit FakeItemBar(Stage& stage) : stage_(stage) {}
    void RemFun() override {
        for (int n = 1; n <= 41; ++n)
            if (Clip* i = icon(n)) i->gotoAndStop(1);
    }
    void coomonremo() override {
        used.push_back(lastTapped);
        RemFun();
        if (Clip* i = icon(lastTapped)) i->setPosition(1500, 1000);
    }
    void subtakeInv(int n) override { taken.push_back(n); }
    void subtakeInv1(int n) override { takenAgain.push_back(n); }
    void ItextFun() override { ++countRefreshes; }
    void IconTakeFun() override { ++iconsTakenAway; }
    bool PaperHitChkFun() override {
        ++stripChecks;
        return true;
    }
    bool DiamondHitChkFun() override {
        if (diamondCheck) diamondCheck();
        return true;
    }
    Clip* icon(int n) const override { return stage_.root()->child("md" + std::to_string(n)); }

    int lastTapped = 0;
    std::vector<int> used, taken, takenAgain;
    int countRefreshes = 0, iconsTakenAway = 0, stripChecks = 0;
    std::function<void()> diamondCheck;  // the bar's matching, as a test wants it

private:
    Stage& stage_;
};

// The rooms' arrows as the content sees them: a record of what it asked.
class FakeViewArrows : public ViewArrows {
public:
    void BtnVisible_Fun() override { ++arrowRefreshes; }
    void showDownArrow(bool shown) override { downArrowShown = shown; }
    void hideArrows() override { arrowsHidden = true; }
    void setMClip(Clip* closeUp) override { mclip = closeUp; }
    void InnerLeft_btnFun() override { inner.push_back("left"); }
    void InnerRight_btnFun() override { inner.push_back("right"); }

    int arrowRefreshes = 0;
    bool downArrowShown = true, arrowsHidden = false;
    Clip* mclip = nullptr;
    std::vector<std::string> inner;
};

class FakePuzzleHost : public PuzzleHost {
public:
    FakePuzzleHost(Stage& stage, MyVar& record, ItemBar& bar, ViewArrows& arrows)
        : PuzzleHost(stage, record, bar, arrows) {}
    Clip& mainClip() override { return *stage().root(); }
    void playSound(const std::string& name) override { sounds.push_back(name); }
    void progressChanged() override { ++progress; }

    std::vector<std::string> sounds;
    int progress = 0;
};

class LockTest : public ::testing::Test {
protected:
    Stage stage;
    MyVar record;  // a new game's
    SymbolLibrary library;
    FakeItemBar bar{stage};
    FakeViewArrows arrows;
    FakePuzzleHost host{stage, record, bar, arrows};
    Locks locks{host};
    std::shared_ptr<FakeContainer> container;

    void SetUp() override {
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
        bar.RemFun();
        bar.icon(item)->gotoAndStop(2);
        bar.lastTapped = item;
    }
    bool selected(int item) { return bar.icon(item)->currentFrame() == 2; }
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
