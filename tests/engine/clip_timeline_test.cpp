#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clip.hpp"
#include "engine/stage.hpp"
#include "support/test_library.hpp"

using namespace lv;
using namespace lv::test;

namespace {

std::vector<std::string> g_log;  // entry-script trace of the clip under test

class Logged : public Clip {
public:
    void onFrame(int frame) override { g_log.push_back(name() + ":" + std::to_string(frame)); }
};

// Jumps from frame 2 to frame 3 inside its own entry script.
class Redirects : public Clip {
public:
    void onFrame(int frame) override {
        g_log.push_back("parent:" + std::to_string(frame));
        if (frame == 2) gotoAndStop(3);
    }
};

// Sends its just-built child "two" to frame 2 before that child's own script has run.
class MovesChild : public Clip {
public:
    void onFrame(int frame) override {
        g_log.push_back("parent:" + std::to_string(frame));
        if (Clip* two = child("two")) two->gotoAndStop(2);
    }
};

struct TimelineTest : ::testing::Test {
    SymbolLibrary lib;
    Stage stage;

    void SetUp() override {
        g_log.clear();
        lib.addPicture(square("sq"));
        lib.addSymbol(symbolDef("leaf", 2, {picture("sq", 1, 2)}));
        lib.registerSymbol<Logged>("leaf");
        lib.addSymbol(symbolDef("parent", 4,
                                {place("leaf", "kept", 1, 3), place("leaf", "two", 2, 2), place("leaf", "late", 3, 4)},
                                {{"start", 1}, {"middle", 2}, {"end", 4}}));
        lib.registerSymbol<Logged>("parent");
    }

    Clip* boot(const std::string& symbol) {
        auto root = lib.create(symbol);
        root->setName(symbol == "parent" ? "parent" : symbol);
        stage.setRoot(root);
        return stage.root();
    }
};

TEST_F(TimelineTest, BootRunsParentScriptBeforeChildren) {
    boot("parent");
    EXPECT_EQ(g_log, (std::vector<std::string>{"parent:1", "kept:1"}));
}

TEST_F(TimelineTest, SameFrameGotoDoesNothing) {
    Clip* root = boot("parent");
    Clip* kept = root->child("kept");
    kept->setX(42);
    g_log.clear();
    root->gotoAndStop(1);
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(root->child("kept"), kept);
    EXPECT_EQ(kept->x(), 42);
}

TEST_F(TimelineTest, NewFrameRebuildsChildrenAndPersistentInstanceKeepsState) {
    Clip* root = boot("parent");
    Clip* kept = root->child("kept");
    kept->setX(42);
    g_log.clear();
    root->gotoAndStop(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"parent:2", "two:1"}));
    EXPECT_EQ(root->child("kept"), kept);
    EXPECT_EQ(kept->x(), 42);
    root->gotoAndStop(4);
    EXPECT_EQ(root->child("kept"), nullptr);
    EXPECT_EQ(root->child("two"), nullptr);
    ASSERT_NE(root->child("late"), nullptr);
    // Coming back builds a fresh instance: the old one left the timeline.
    root->gotoAndStop(1);
    ASSERT_NE(root->child("kept"), nullptr);
    EXPECT_EQ(root->child("kept")->x(), 0);
}

TEST_F(TimelineTest, NewKeyframeOfAPersistentInstanceMovesIt) {
    lib.addSymbol(symbolDef("keys", 3, {place("leaf", "k", 1, 2, 10, 10), place("leaf", "k", 3, 3, 50, 60)}));
    Clip* root = boot("keys");
    Clip* k = root->child("k");
    k->setAlpha(0.5);
    root->gotoAndStop(2);
    EXPECT_EQ(k->alpha(), 0.5);  // same keyframe: the instance keeps what code did to it
    root->gotoAndStop(3);
    ASSERT_EQ(root->child("k"), k);
    EXPECT_EQ(k->x(), 50);
    EXPECT_EQ(k->y(), 60);
}

TEST_F(TimelineTest, LabelsResolveAndCurrentLabelIsLastAtOrBefore) {
    Clip* root = boot("parent");
    struct Case { int frame; std::string label; };
    for (const Case& c : std::vector<Case>{{1, "start"}, {2, "middle"}, {3, "middle"}, {4, "end"}}) {
        root->gotoAndStop(c.frame);
        EXPECT_EQ(root->currentLabel(), c.label) << "frame " << c.frame;
    }
    root->gotoAndStop("middle");
    EXPECT_EQ(root->currentFrame(), 2);
    EXPECT_TRUE(stage.missingLabels().empty());
    root->gotoAndStop("no-such-label");
    EXPECT_EQ(root->currentFrame(), 2);
    root->child("kept")->gotoAndPlay("End");  // labels are matched as spelt
    EXPECT_FALSE(root->child("kept")->isPlaying());
    EXPECT_EQ(stage.missingLabels(), (std::vector<std::string>{R"(parent at "": no label "no-such-label")",
                                                                R"(leaf at "kept": no label "End")"}));
    EXPECT_EQ(root->frameOfLabel("end"), 4);
}

TEST_F(TimelineTest, MissingLabelsAreNotedUpToABound) {
    Clip* root = boot("parent");
    for (std::size_t k = 0; k < Stage::kMaxMissingLabels + 5; ++k) root->gotoAndStop("gone");
    EXPECT_EQ(stage.missingLabels().size(), Stage::kMaxMissingLabels);
}

TEST_F(TimelineTest, GotoInsideEntryScriptWinsAndAbandonedChildrenDoNotRun) {
    lib.registerSymbol<Redirects>("parent");
    Clip* root = boot("parent");
    g_log.clear();
    root->gotoAndStop(2);
    EXPECT_EQ(root->currentFrame(), 3);
    // "two" was built for frame 2 and abandoned: its script never ran; "late" of frame 3 did.
    EXPECT_EQ(g_log, (std::vector<std::string>{"parent:2", "parent:3", "late:1"}));
    EXPECT_EQ(root->child("two"), nullptr);
}

TEST_F(TimelineTest, ChildMovedBeforeItsScriptRanRunsOnceForItsNewFrame) {
    lib.registerSymbol<MovesChild>("parent");
    Clip* root = boot("parent");
    g_log.clear();
    root->gotoAndStop(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"parent:2", "two:2"}));
}

TEST_F(TimelineTest, PlayingClipAdvancesAtThirtyFramesASecondAndLoops) {
    Clip* root = boot("parent");
    root->play();
    stage.advance(Stage::kFrameMs * 3 + 1);
    EXPECT_EQ(root->currentFrame(), 4);
    stage.advance(Stage::kFrameMs);
    EXPECT_EQ(root->currentFrame(), 1);
    root->stop();
    stage.advance(1000);
    EXPECT_EQ(root->currentFrame(), 1);
}

// A timeline started by a timer after a still spell begins at that moment, not with the frames
// the still spell would have had.
TEST_F(TimelineTest, PlayStartedByATimerAfterAStillSpellStartsThen) {
    Clip* root = boot("parent");
    stage.timers().after(510, [&] { root->play(); });  // between two frame times
    stage.advance(510 + Stage::kFrameMs / 2);
    EXPECT_EQ(root->currentFrame(), 1);
    stage.advance(Stage::kFrameMs);
    EXPECT_EQ(root->currentFrame(), 2);
}

// A clip set playing after a quiet spell counts its frames from then, whether a timer or a handler
// between two advances starts it: it never races through the frames of the time nothing played.
TEST_F(TimelineTest, PlayingStartedAfterIdleTimeDoesNotCatchUp) {
    lib.addSymbol(symbolDef("reel", 200, {}));
    for (bool byTimer : {true, false}) {
        Clip* root = boot("reel");
        stage.advance(1000);
        if (byTimer) {
            stage.timers().after(1000, [root] { root->play(); });
            stage.advance(1000);
        } else {
            root->play();
        }
        stage.advance(Stage::kFrameMs * 2);
        // Frames tick on the stage's beat, so the first may come early; no more than that.
        EXPECT_LE(root->currentFrame(), 3) << (byTimer ? "timer" : "handler");
        EXPECT_GE(root->currentFrame(), 2) << (byTimer ? "timer" : "handler");
    }
}

TEST_F(TimelineTest, StackingOrder) {
    Clip* root = boot("parent");
    root->gotoAndStop(3);  // kept, late
    Clip* kept = root->child("kept");
    root->raiseToTop(kept);
    EXPECT_EQ(root->childIndex(kept), root->numChildren() - 1);
    root->setChildIndex(kept, 0);
    EXPECT_EQ(root->childIndex(kept), 0);
    root->setChildIndex(kept, 99);
    EXPECT_EQ(root->childIndex(kept), root->numChildren() - 1);
}

TEST_F(TimelineTest, TimersOwnedByAClipDieWhenItLeavesTheStage) {
    Clip* root = boot("parent");
    int fired = 0;
    stage.timers().every(100, [&] { ++fired; }, root->child("kept"));
    stage.advance(250);
    EXPECT_EQ(fired, 2);
    root->gotoAndStop(4);
    stage.advance(1000);
    EXPECT_EQ(fired, 2);
}

}  // namespace
