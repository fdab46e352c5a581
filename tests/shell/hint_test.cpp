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

class HintTest : public GameTest {
protected:
    Whereabouts here() { return {viewLabel_ = label(), MyVar::downPressed ? MyVar::TopCount : 0}; }
    bool inBar(int item) {
        const std::vector<int>& bar = game().inventory().held().array;
        return std::find(bar.begin(), bar.end(), item) != bar.end();
    }
    // The views the ways open now lead to from the hall, where every game begins.
    bool reachableNow(std::string_view view) {
        std::vector<std::string_view> open{"main"};
        for (std::size_t i = 0; i < open.size(); ++i)
            for (const Passage& p : viewPassages())
                if (p.from == open[i] && wayOpen(p.by, p.from) && std::find(open.begin(), open.end(), p.to) == open.end())
                    open.push_back(p.to);
        return std::find(open.begin(), open.end(), view) != open.end();
    }
    // Why the hint is not something the player can do now, as the record and the bar stand; empty
    // when it is.
    std::string notNext(const Hint& hint) {
        if (hint.step < 0) {
            const catalogue::Item* made = catalogue::item(hint.made);
            if (!made || inBar(hint.made) || !inBar(made->madeFrom[0]) || !inBar(made->madeFrom[1]))
                return "two items to put together that are not both held";
            return "";
        }
        const reach::Graph& g = winnability().graph();
        const reach::Step& s = g.steps[static_cast<std::size_t>(hint.step)];
        const reach::Place& at = g.places[static_cast<std::size_t>(hint.step)];
        const bool pickupLeft = std::any_of(s.pickups.begin(), s.pickups.end(), [](const Pickup& p) { return !p.taken.isSet(); });
        if (reach::doneNow(s) && !pickupLeft) return s.name + " is behind the player already";
        if (at.pageOf ? !inBar(at.pageOf) : !reachableNow(at.view)) return s.name + " stands where the player cannot go now";
        if (hint.view != at.view || hint.hotspot != at.hotspot) return "the hint points elsewhere than " + s.name + " stands";
        if (!reach::doneNow(s))
            for (const ItemNeed& n : s.items)
                if (!n.used.isSet() && !inBar(n.item)) return s.name + " needs " + reach::itemName(n.item) + ", not in the bar";
        if (s.after >= 0 && !reach::doneNow(g.steps[static_cast<std::size_t>(s.after)]))
            return s.name + " comes after " + g.steps[static_cast<std::size_t>(s.after)].name;
        if (hint.words.find(s.thing) == std::string::npos) return "the words \"" + hint.words + "\" do not name " + s.thing;
        return "";
    }

private:
    std::string viewLabel_;
};

TEST_F(HintTest, AtEveryStepOfThePlaythroughTheHintIsSomethingThePlayerCanDoNext) {
    std::vector<WalkStep> steps = readWalkthrough(kWalkthroughScript);
    ASSERT_GT(steps.size(), 40u);
    std::vector<std::string> named;
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        ASSERT_TRUE(playStep(*h, steps[i]));
        SCOPED_TRACE("after the step at line " + std::to_string(steps[i].line) + ": " + steps[i].comment);
        const std::optional<Hint> hint = nextHint(winnability(), game().inventory().held(), here());
        ASSERT_TRUE(hint) << "no hint while the game is not won";
        EXPECT_EQ(notNext(*hint), "") << hint->words;
        named.push_back(hint->words);
    }
    ASSERT_TRUE(playStep(*h, steps.back()));
    EXPECT_EQ(label(), "finalpages");
    std::sort(named.begin(), named.end());
    EXPECT_GT(std::unique(named.begin(), named.end()) - named.begin(), 30) << "the hints move on with the game";
}

}  // namespace
