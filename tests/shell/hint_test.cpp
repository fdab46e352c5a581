// The hint names something the player can do next, at every step of the playthrough, and shows it
// in three parts.
#include "shell/next_hint.hpp"

#include <algorithm>

#include "puzzles/framework/catalogue_items.hpp"
#include "shell/reach_rules.hpp"
#include "state/passages.hpp"
#include "support/game_fixture.hpp"
#include "support/walkthrough_steps.hpp"

using namespace lv;
using namespace lv::test;

namespace {

// Judges a hint against the game as it stands. notNext() checks it independently of nextHint(),
// from the record, the bar and the graph of steps, and returns the reason it fails as text, so a
// failing step explains itself.
class HintTest : public GameTest {
protected:
    // TopCount says which close-up only while one is open. Otherwise 0 is passed, so a number left
    // from an earlier close-up does not mislead the hint.
    Whereabouts here() { return {label(), record().downPressed ? record().TopCount : 0}; }
    bool inBar(int item) {
        const std::vector<int>& bar = game().inventory().held().array;
        return std::find(bar.begin(), bar.end(), item) != bar.end();
    }
    // The views the ways open now lead to from the hall, where every game begins.
    bool reachableNow(std::string_view view) {
        std::vector<std::string_view> open{"main"};
        // The list grows while it is walked, hence the index: push_back may move the elements and
        // would invalidate an iterator. A view is added only if not yet listed, so passages
        // leading back and forth do not keep the loop going.
        for (std::size_t i = 0; i < open.size(); ++i)
            for (const Passage& p : viewPassages())
                if (p.from == open[i] && wayOpen(p.by, p.from, record()) && std::find(open.begin(), open.end(), p.to) == open.end())
                    open.push_back(p.to);
        return std::find(open.begin(), open.end(), view) != open.end();
    }
    // Why the hint is not something the player can do now, as the record and the bar stand; empty
    // when it is.
    std::string notNext(const Hint& hint) {
        // A negative step marks a hint to put two items together. It holds good when both parts
        // are in the bar and the result is not there yet.
        if (hint.step < 0) {
            const catalogue::Item* made = catalogue::item(hint.made);
            if (!made || inBar(hint.made) || !inBar(made->madeFrom[0]) || !inBar(made->madeFrom[1]))
                return "two items to put together that are not both held";
            return "";
        }
        const reach::Graph& g = winnability().graph();
        // steps and places run side by side: the same index gives what is to be done and where it
        // stands.
        const reach::Step& s = g.steps[static_cast<std::size_t>(hint.step)];
        const reach::Place& at = g.places[static_cast<std::size_t>(hint.step)];
        // A step that is done can still be worth naming while something it gave lies there to be
        // picked up.
        const bool pickupLeft = std::any_of(s.pickups.begin(), s.pickups.end(), [this](const Pickup& p) { return !p.taken.isSet(record()); });
        if (reach::doneNow(s, record()) && !pickupLeft) return s.name + " is behind the player already";
        // A place on the page of an item is reached by holding that item; any other place needs an
        // open way to its view.
        if (at.pageOf ? !inBar(at.pageOf) : !reachableNow(at.view)) return s.name + " stands where the player cannot go now";
        if (hint.view != at.view || hint.hotspot != at.hotspot) return "the hint points elsewhere than " + s.name + " stands";
        // Items matter only while the step is still to be done, and one that was already used need
        // not be in the bar any more.
        if (!reach::doneNow(s, record()))
            for (const ItemNeed& n : s.items)
                if (!n.used.isSet(record()) && !inBar(n.item)) return s.name + " needs " + reach::itemName(n.item) + ", not in the bar";
        // A negative after means that no other step has to come first.
        if (s.after >= 0 && !reach::doneNow(g.steps[static_cast<std::size_t>(s.after)], record()))
            return s.name + " comes after " + g.steps[static_cast<std::size_t>(s.after)].name;
        if (hint.words.find(s.thing) == std::string::npos) return "the words \"" + hint.words + "\" do not name " + s.thing;
        return "";
    }
};

TEST_F(HintTest, AtEveryStepOfThePlaythroughTheHintIsSomethingThePlayerCanDoNext) {
    std::vector<WalkStep> steps = readWalkthrough(kWalkthroughScript);
    // Guards against a script that reads as empty or cut short, with which the loop would check
    // little or nothing and still pass.
    ASSERT_GT(steps.size(), 40u);
    std::vector<std::string> named;
    // Stops before the last step, because that one wins the game and there is nothing left to hint
    // at after it.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        ASSERT_TRUE(playStep(*h, steps[i]));
        SCOPED_TRACE("after the step at line " + std::to_string(steps[i].line) + ": " + steps[i].comment);
        const std::optional<Hint> hint = nextHint(winnability(), record(), game().inventory().held(), here());
        ASSERT_TRUE(hint) << "no hint while the game is not won";
        EXPECT_EQ(notNext(*hint), "") << hint->words;
        named.push_back(hint->words);
    }
    ASSERT_TRUE(playStep(*h, steps.back()));
    EXPECT_EQ(label(), "finalpages");
    // unique() drops only neighbouring repeats, so the words are sorted first; the count is then
    // of different hints.
    std::sort(named.begin(), named.end());
    EXPECT_GT(std::unique(named.begin(), named.end()) - named.begin(), 20) << "the hints move on with the game";
}

}  // namespace

// Each test here starts in the hall with the card open on its first part, reached as a player
// would: ask for the walkthrough, accept the video, let it run and close it.
class HintCardTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        toMainView();
        tap("walk_btn");
        tap("watch_vid/vid_Btn");
        h->wait(SimulatedAdConfig{}.rewardedMs);
        tap("**/ad_close");
    }
    std::string line() { return find("hintPanel/line")->text(); }
    // The path must be on the stage, as the clip found is used without a check.
    bool glows(const std::string& path) { return find(path)->glow().has_value(); }
};

TEST_F(HintCardTest, TheVideoOpensThePageAndTheCardWhichTellsTheViewTheHotspotAndWhatToDoATapApart) {
    ASSERT_TRUE(shown("hintPanel"));
    EXPECT_EQ(find("hintPanel/title")->text(), "Hint 1 of 3");
    EXPECT_EQ(line(), "You are in the right room: the hall.");
    EXPECT_FALSE(glows("Clip1/mv1"));
    tap("hintPanel/hintNext_btn");
    EXPECT_EQ(line(), "Tap what glows in this room.");
    EXPECT_TRUE(glows("Clip1/mv1")) << "the cabinet, whose conveyor box comes first";
    // Asks again with the card on its second part. The first part is back at once with no further
    // video, and the glow of the second part is gone until it is reached again.
    tap("walk_btn");
    EXPECT_EQ(find("hintPanel/title")->text(), "Hint 1 of 3") << "asked again, a hint starts over";
    EXPECT_FALSE(glows("Clip1/mv1"));
    tap("hintPanel/hintNext_btn");
    tap("hintPanel/hintNext_btn");
    EXPECT_EQ(find("hintPanel/title")->text(), "Hint 3 of 3");
    EXPECT_EQ(line(), "Solve the green conveyor box in the cabinet.");
    // The third part is the last, so there is nothing to go on to.
    EXPECT_FALSE(shown("hintPanel/hintNext_btn"));
    tap("hintPanel/hintClose_btn");
    EXPECT_FALSE(shown("hintPanel"));
    EXPECT_TRUE(glows("Clip1/mv1")) << "the glow outlasts the card";
    // Opening the close-up uses the same clip that glowed, so the glow has to be taken off it.
    tap("Clip1/mv1");
    EXPECT_FALSE(glows("Clip1/mv1")) << "the close-up does not carry the glow";
}

TEST_F(HintCardTest, TheHotspotGlowsInItsViewWhenThePlayerGetsThere) {
    set("OpenArr[1]", "true");  // the tower unit switched: the ways beyond the hall are open
    set("Line_Done", true);
    set("MoveDone", true);
    set("nailNum", 1);
    set("nail_hitted", true);
    set("LineDone", true);
    set("RemoteHitArr[1]", "true");
    enterView("main");
    tap("walk_btn");
    // With the hall's steps set as done the next thing lies in another view, so the first part
    // must begin by sending the player there. rfind() from position 0 tests just the start of the
    // line.
    ASSERT_EQ(line().rfind("Go to ", 0), 0u) << line();
    tap("hintPanel/hintNext_btn");
    EXPECT_EQ(line(), "There, tap what glows.");
    // Taken from the guide and read again after the card is closed, so the hint must outlive its
    // card.
    const std::optional<Hint>& hint = game().hintGuide().hint();
    ASSERT_TRUE(hint);
    tap("hintPanel/hintClose_btn");
    enterView(hint->view);
    const ViewInfo* view = game().rooms().currentView();
    ASSERT_TRUE(view);
    // Builds the hotspot's path from the hint: view index 1 and hotspot 1 would give "Clip1/mv1".
    EXPECT_TRUE(glows("Clip" + std::to_string(view->index) + "/mv" + std::to_string(hint->hotspot)));
}

TEST_F(HintCardTest, TwoItemsThatGoTogetherGlowInTheBar) {
    tap("hintPanel/hintClose_btn");
    std::string error;
    for (int arm : {3, 4}) ASSERT_TRUE(h->hooks().give(arm, &error)) << error;  // the two cutter arms
    // Lets the pickup finish, so both items lie in the bar before the hint is asked for.
    h->wait(kPickupMs);
    tap("walk_btn");
    EXPECT_EQ(line(), "No need to go anywhere: it is in the bar.");
    tap("hintPanel/hintNext_btn");
    // The slots are named by item number, so items 3 and 4 are md3 and md4.
    EXPECT_TRUE(glows("pannals/content/md3"));
    EXPECT_TRUE(glows("pannals/content/md4"));
    tap("hintPanel/hintNext_btn");
    EXPECT_EQ(line().rfind("Put ", 0), 0u) << line();
}

TEST_F(HintCardTest, TheBackKeyClosesTheCard) {
    ASSERT_TRUE(shown("hintPanel"));
    // SetUp() left the card open, so the key has something to close and returns true.
    EXPECT_TRUE(game().backKey());
    EXPECT_FALSE(shown("hintPanel"));
}
