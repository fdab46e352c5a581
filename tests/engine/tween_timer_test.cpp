/*
 * Checks easing, Bezier paths, tweens, tween sequences and timers on the virtual clock of a Stage.
 * No real time passes: a test starts work through stage.tweens() or stage.timers(), calls advance,
 * and then reads clip properties or the times its callbacks noted. Tween and sequence lengths are
 * in seconds, while advance, timers and nowMs use milliseconds. Work starts at the clock's current
 * time, so the order of starting and advancing fixes each expected number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/stage.hpp"
#include "engine/tween.hpp"

using namespace lv;

namespace {

TEST(Ease, EndPoints) {
    for (Ease e : {Ease::Default, Ease::BounceOut, Ease::SineIn, Ease::Linear}) {
        EXPECT_NEAR(applyEase(e, 0), 0, 1e-9);
        EXPECT_NEAR(applyEase(e, 1), 1, 1e-9);
    }
    EXPECT_GT(applyEase(Ease::Default, 0.5), 0.5);  // eases out
    EXPECT_LT(applyEase(Ease::SineIn, 0.5), 0.5);   // eases in
}

TEST(Bezier, PassesThroughItsPointsAndEndsAtTheLast) {
    Point start{0, 0};
    std::vector<Point> one{{40, 90}};
    Point mid = bezierPoint(start, one, 0.5);
    // With a single point the path is a straight line, so half way to (40, 90) is (20, 45).
    EXPECT_NEAR(mid.x, 20, 1e-9);
    EXPECT_NEAR(mid.y, 45, 1e-9);
    std::vector<Point> two{{50, 100}, {100, 0}};
    // The first point lies on the path and is not a control point beside it: a quadratic curve
    // with (50, 100) as its control point would pass (50, 50) here.
    Point through = bezierPoint(start, two, 0.5);
    EXPECT_NEAR(through.x, 50, 1e-9);
    EXPECT_NEAR(through.y, 100, 1e-9);
    Point end = bezierPoint(start, two, 1);
    EXPECT_NEAR(end.x, 100, 1e-9);
    EXPECT_NEAR(end.y, 0, 1e-9);
}

struct TweenTest : ::testing::Test {
    Stage stage;
    Clip* clip = nullptr;
    void SetUp() override {
        stage.setRoot(std::make_shared<Clip>());
        // The test's clip is the root itself, so whatever is done to it and its subtree takes in
        // every clip added below.
        clip = stage.root();
    }
    // Passes the current virtual time as the start, so a tween begun after an advance runs from
    // that moment and not from zero.
    TweenId tween(double s, TweenSpec spec) { return stage.tweens().to(*clip, s, std::move(spec), stage.nowMs()); }
    TweenId tween(Clip& c, double s, TweenSpec spec) { return stage.tweens().to(c, s, std::move(spec), stage.nowMs()); }
    Clip* add(Clip* parent) { return parent->addChild(std::make_shared<Clip>()); }
};

// Linear easing makes x easy to foretell: from 0 to 100 over 1 s it stands at 50 after 500 ms.
TweenSpec linearX(double x, std::function<void()> done = {}) {
    TweenSpec s;
    s.x = x;
    s.ease = Ease::Linear;
    s.onComplete = std::move(done);
    return s;
}

TEST_F(TweenTest, ReachesTargetAndCompletesOnce) {
    int done = 0;
    TweenSpec s;
    s.x = 100;
    s.alpha = 0;
    s.onComplete = [&] { ++done; };
    tween(0.5, s);
    stage.advance(250);
    EXPECT_GT(clip->x(), 50);  // ease-out is past halfway at half time
    EXPECT_LT(clip->x(), 100);
    // Reaches 550 ms, past the end at 500, and x must stand on 100 exactly without overshooting.
    stage.advance(300);
    EXPECT_EQ(clip->x(), 100);
    EXPECT_EQ(clip->alpha(), 0);
    EXPECT_EQ(done, 1);
    stage.advance(1000);
    EXPECT_EQ(done, 1);
}

// Started on a frame tick, a tween's end time rounds differently from its elapsed share; it must
// still end there (an advance that never ended once hung on it).
TEST_F(TweenTest, TweenStartedOnAFrameTickEndsAtItsEnd) {
    int done = 0;
    stage.advance(Stage::kFrameMs);  // 33.333...: 1 s later the elapsed share rounds below 1
    tween(1.0, linearX(100, [&] { ++done; }));
    stage.advance(2000);
    EXPECT_EQ(clip->x(), 100);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(stage.tweens().size(), 0u);
}

TEST_F(TweenTest, NewTweenOfAPropertyReplacesTheRunningOne) {
    int firstDone = 0;
    TweenSpec a;
    a.x = 100;
    a.onComplete = [&] { ++firstDone; };
    TweenId first = tween(1, a);
    stage.advance(100);
    TweenSpec b;
    b.x = -50;
    b.ease = Ease::Linear;
    tween(0.5, b);
    // Asked before any advance: the old tween is dropped the moment the new one starts on the same
    // property.
    EXPECT_FALSE(stage.tweens().active(first));
    stage.advance(2000);
    EXPECT_EQ(clip->x(), -50);
    // By now the clock is at 2100, well past the 1000 at which the first tween would have ended,
    // so a replaced tween does not complete late either.
    EXPECT_EQ(firstDone, 0);
}

TEST_F(TweenTest, TweenOfOtherPropertiesRunsAlongside) {
    TweenSpec a;
    a.x = 100;
    TweenSpec b;
    b.scaleX = 2;
    tween(0.5, a);
    // The two share a clip but no property, so the second must not displace the first.
    tween(0.5, b);
    stage.advance(600);
    EXPECT_EQ(clip->x(), 100);
    EXPECT_EQ(clip->scaleX(), 2);
}

TEST_F(TweenTest, KillAllStopsWhereTheyStand) {
    bool done = false;
    TweenSpec a;
    a.y = 100;
    a.onComplete = [&] { done = true; };
    tween(1, a);
    stage.advance(500);
    double y = clip->y();
    stage.tweens().killAll();
    stage.advance(1000);
    // Exact equality: killing neither jumps to the target nor lets one more step through.
    EXPECT_EQ(clip->y(), y);
    EXPECT_FALSE(done);
}

TEST_F(TweenTest, GlowFadesInFromNothing) {
    TweenSpec s;
    s.glow = Glow{0xff00ff, 1, 20, 20, 1, false};
    s.ease = Ease::Linear;
    tween(0.5, s);
    stage.advance(250);
    ASSERT_TRUE(clip->glow());
    // The clip had no glow, so strength and blur grow from zero, to 0.5 and 10 at half time, while
    // the colour is there in full from the start.
    EXPECT_NEAR(clip->glow()->alpha, 0.5, 1e-9);
    EXPECT_NEAR(clip->glow()->blurX, 10, 1e-9);
    EXPECT_EQ(clip->glow()->color, 0xff00ffu);
}

TEST_F(TweenTest, BezierFlightEndsOnItsLastPoint) {
    clip->setPosition(390, 200);
    TweenSpec s;
    s.bezier = {{40, 90}};
    s.scaleX = s.scaleY = 0.4;
    s.ease = Ease::SineIn;
    tween(0.4, s);
    // Stops exactly at the tween's end, with no time to spare, and the position must still equal
    // the last point to the bit.
    stage.advance(400);
    EXPECT_EQ(clip->x(), 40);
    EXPECT_EQ(clip->y(), 90);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 0.4);
}

TEST_F(TweenTest, SequenceRunsGroupsInTurnWithTheirStepsSideBySide) {
    Clip* a = add(clip);
    Clip* b = add(clip);
    std::vector<std::string> log;
    auto at = [&](const std::string& what) { log.push_back(what + "@" + std::to_string(int(stage.nowMs()))); };
    TweenSpec fade;
    fade.alpha = 0;
    // The timeline from 0: a moves until 200 and b until 400, the wait lasts until 500, the call
    // follows at once, and the fade takes 500 to 600. A then opens a new group and a with joins
    // the current one.
    TweenId seq = stage.tweens().run(TweenSequence(*clip)
                                         .then(*a, 0.2, linearX(100, [&] { at("a"); }))
                                         .with(*b, 0.4, linearX(50, [&] { at("b"); }))
                                         .wait(0.1)
                                         .call([&] { at("call"); })
                                         .then(*a, 0.1, fade)
                                         .onComplete([&] { at("done"); }),
                                     stage.nowMs());
    stage.advance(300);
    EXPECT_EQ(a->x(), 100);
    // 300 of b's 400 ms have passed, so x is 50 * 0.75.
    EXPECT_DOUBLE_EQ(b->x(), 37.5);
    EXPECT_EQ(a->alpha(), 1);  // waits for the slower step beside it
    stage.advance(250);
    EXPECT_TRUE(stage.tweens().active(seq));
    stage.advance(1000);
    EXPECT_EQ(a->alpha(), 0);
    // One advance ran from 550 to 1550, yet the end is noted at 600: a callback sees the time it
    // was due, not the time the advance stops at.
    EXPECT_EQ(log, (std::vector<std::string>{"a@200", "b@400", "call@500", "done@600"}));
    EXPECT_FALSE(stage.tweens().active(seq));
}

TEST_F(TweenTest, StepTakenOverByANewerTweenEndsThereAndTheSequenceGoesOn) {
    Clip* a = add(clip);
    std::vector<double> calls;
    stage.tweens().run(TweenSequence(*a).then(*a, 1, linearX(100)).call([&] { calls.push_back(stage.nowMs()); }),
                       stage.nowMs());
    stage.advance(100);
    tween(*a, 0.5, linearX(-50));
    // Checked before the next advance: taking over x ends the sequence's step at 100 ms, and the
    // call behind it runs right away instead of at 1000.
    EXPECT_EQ(calls, (std::vector<double>{100}));
    stage.advance(1000);
    EXPECT_EQ(a->x(), -50);
}

TEST_F(TweenTest, SequenceEndsWithoutItsCompletionWhenItsClipIsKilledOrGone) {
    struct Case {
        const char* name;
        std::function<void(Clip& parent, Clip& stepClip)> end;
    };
    const Case cases[] = {
        {"tweens of the step's clip killed", [this](Clip&, Clip& c) { stage.tweens().killOf(c); }},
        {"tweens of the owner's subtree killed", [this](Clip& p, Clip&) { stage.tweens().killOf(p); }},
        {"step's clip off the stage", [](Clip& p, Clip& c) { p.removeChild(&c); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clip* parent = add(clip);
        Clip* a = add(parent);
        // Holds the clip alive once removeChild has taken it out of the tree, because its x is
        // read afterwards.
        auto keep = a->shared_from_this();
        int calls = 0, done = 0;
        TweenId seq = stage.tweens().run(TweenSequence(*parent)
                                             .wait(0.1)
                                             .then(*a, 0.2, linearX(100))
                                             .call([&] { ++calls; })
                                             .onComplete([&] { ++done; }),
                                         stage.nowMs());
        // The wait used 100 ms and the step is 100 ms into its 200, so each ending strikes in the
        // middle of the move.
        stage.advance(200);
        c.end(*parent, *a);
        stage.advance(1000);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(done, 0);
        EXPECT_FALSE(stage.tweens().active(seq));
        // The clip stays short of its target, so the step was cut off and not finished quietly.
        EXPECT_LT(a->x(), 100);
        clip->removeChild(parent);
    }
}

TEST_F(TweenTest, KillOfEndsTheTweensOfAClipAndItsInsideOnly) {
    Clip* group = add(clip);
    Clip* inner = add(group);
    Clip* other = add(clip);
    int done = 0;
    for (Clip* c : {group, inner, other}) tween(*c, 1, linearX(100, [&] { ++done; }));
    stage.advance(500);
    stage.tweens().killOf(*group);
    stage.advance(1000);
    EXPECT_EQ(group->x(), 50);
    EXPECT_EQ(inner->x(), 50);
    EXPECT_EQ(other->x(), 100);
    // Only other completes; a killed tween does not run its onComplete.
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, PausedSubtreeHoldsItsTweensAndTimersWithTheTimeTheyHadLeft) {
    Clip* group = add(clip);
    Clip* inner = add(group);
    Clip* other = add(clip);
    std::vector<double> fired, latecomer, outside;
    // The clip given last ties the timer to a subtree, and that is how a pause of group finds it.
    stage.timers().after(1000, [&] { fired.push_back(stage.nowMs()); }, inner);
    stage.timers().after(1500, [&] { outside.push_back(stage.nowMs()); }, other);
    tween(*inner, 1, linearX(100));
    tween(*other, 1, linearX(100));
    stage.advance(400);
    stage.pause(*group);
    stage.pause(*group);
    // Started while its clip is paused: it waits as well.
    stage.timers().after(100, [&] { latecomer.push_back(stage.nowMs()); }, inner);
    stage.advance(2000);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(latecomer.empty());
    // Paused at 400 of 1000 ms, x keeps the 40 it had, while the clock runs on to 2400 for
    // everything outside the group.
    EXPECT_DOUBLE_EQ(inner->x(), 40);
    EXPECT_EQ(other->x(), 100);
    EXPECT_EQ(outside, (std::vector<double>{1500}));
    EXPECT_FALSE(stage.msUntilNextWork());  // only paused work is left: the loop may sleep
    stage.resume(*group);
    // Pausing or resuming a second time must not alter the time left, or the times checked below
    // would shift.
    stage.resume(*group);
    EXPECT_TRUE(stage.msUntilNextWork());
    stage.advance(500);
    // 500 ms after the resume at 2400, x has gone from 40 to 90.
    EXPECT_DOUBLE_EQ(inner->x(), 90);
    stage.advance(1000);
    // The timer started during the pause had its whole 100 ms left, so it fires at 2400 + 100.
    EXPECT_EQ(latecomer, (std::vector<double>{2500}));
    EXPECT_EQ(fired, (std::vector<double>{3000}));  // the 600 ms it had left after 400 of its 1000
}

TEST_F(TweenTest, PausedSequenceWaitsAndGoesOnWhereItWas) {
    std::vector<double> calls;
    stage.tweens().run(TweenSequence(*clip).wait(0.5).call([&] { calls.push_back(stage.nowMs()); }), stage.nowMs());
    stage.advance(200);
    stage.pause(*clip);
    stage.advance(1000);
    EXPECT_TRUE(calls.empty());
    stage.resume(*clip);
    stage.advance(1000);
    // 200 of the 500 ms passed before the pause, so the remaining 300 count from the resume at
    // 1200.
    EXPECT_EQ(calls, (std::vector<double>{1500}));
}

TEST(Timers, RepeatingAndOneShotFireOnTheVirtualClock) {
    Stage stage;
    std::vector<double> ticks, once;
    TimerId rep = stage.timers().every(1000, [&] { ticks.push_back(stage.nowMs()); });
    stage.timers().after(2500, [&] { once.push_back(stage.nowMs()); });
    stage.advance(3500);
    // Each tick sees its own due time, though a single advance covers all three.
    EXPECT_EQ(ticks, (std::vector<double>{1000, 2000, 3000}));
    EXPECT_EQ(once, (std::vector<double>{2500}));
    stage.timers().cancel(rep);
    stage.advance(5000);
    EXPECT_EQ(ticks.size(), 3u);
    EXPECT_EQ(once.size(), 1u);
}

TEST(Timers, CallbackMayScheduleAndCancel) {
    Stage stage;
    int a = 0, b = 0;
    TimerId second = 0;
    stage.timers().after(100, [&] {
        ++a;
        // The variable is filled in only after this callback is made, so it is captured by
        // reference; by 100 ms it holds the timer due at 120.
        stage.timers().cancel(second);
        stage.timers().after(50, [&] { ++a; });
    });
    second = stage.timers().after(120, [&] { ++b; });
    stage.advance(500);
    // Once at 100 and once at 150: a timer started inside a callback still fires within the same
    // advance if it falls due there.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
}

TEST(Timers, IdleStageReportsNoWork) {
    Stage stage;
    stage.setRoot(std::make_shared<Clip>());
    // A stage with nothing scheduled returns no value rather than zero, which would read as work
    // due now.
    EXPECT_FALSE(stage.msUntilNextWork());
    stage.timers().after(700, [] {});
    ASSERT_TRUE(stage.msUntilNextWork());
    EXPECT_DOUBLE_EQ(*stage.msUntilNextWork(), 700);
}

}  // namespace
