/*
 * Picks the nearest of the things the winnability check says can be done now and puts it into
 * words. nextHint() starts from two held items that can be combined, then goes through the check's
 * list and keeps the lowest nearness rank. hintFor() takes the view and hotspot from the graph's
 * place, wordsFor() builds the sentence from the step, and whereToGo() and whatToTap() word the
 * earlier parts from the finished hint. A step and its place share one index in the graph, and the
 * lookups here rely on that.
 */
#include "shell/next_hint.hpp"

#include <algorithm>
#include <cctype>
#include <deque>

#include "puzzles/framework/catalogue_items.hpp"
#include "shell/reach_rules.hpp"
#include "state/passages.hpp"
#include "state/views.hpp"

namespace lv {

namespace {

using reach::Step;
using Does = Step::Does;

// The item by the name the bar shows beside it, inside a sentence: "Red gem" is "the red gem",
// while "TV remote 1" keeps its capitals.
std::string itemNoun(int item) {
    const catalogue::Item* it = catalogue::item(item);
    std::string name = it ? std::string(it->shown) : "item";
    // A small second letter marks an ordinary word. The casts are needed because these functions
    // are undefined for a negative char.
    if (name.size() > 1 && std::islower(static_cast<unsigned char>(name[1])))
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return "the " + name;
}

bool held(const HeldItems& bar, int item) { return std::find(bar.array.begin(), bar.array.end(), item) != bar.array.end(); }

// The first item the step still takes, or 0.
int itemStillTaken(const Step& s, const MyVar& record) {
    for (const ItemNeed& n : s.items)
        if (!n.used.isSet(record)) return n.item;
    return 0;
}

const Pickup* firstUntaken(const Step& s, const MyVar& record) {
    for (const Pickup& p : s.pickups)
        if (!p.taken.isSet(record)) return &p;
    return nullptr;
}

std::string takeWords(const Pickup& p, const std::string& from) { return "Take " + itemNoun(p.item) + " from " + from + "."; }

std::string wordsFor(const reach::Graph& g, const MyVar& record, const WinnabilityCheck::Next& next) {
    const Step& s = g.steps[static_cast<std::size_t>(next.step)];
    const std::string thing = s.thing;
    // A pickup the check names outright goes before whatever else the step does.
    if (next.pickup) return takeWords(*next.pickup, thing);
    switch (s.does) {
        case Does::Use: return "Use " + itemNoun(itemStillTaken(s, record)) + " on " + thing + ".";
        case Does::EnterCode: return "Open " + thing + " with the code its clue shows.";
        case Does::Open: return "Open " + thing + ".";
        case Does::See: return "Look closely at " + thing + ": it shows a clue.";
        case Does::Solve:
            // A puzzle that still wants an item is hinted by that item; "Solve" is said only once
            // itemStillTaken() returns 0.
            if (const int item = itemStillTaken(s, record)) return "Use " + itemNoun(item) + " on " + thing + ".";
            return "Solve " + thing + ".";
        case Does::Read: {
            const std::string page = itemNoun(g.places[static_cast<std::size_t>(next.step)].pageOf);
            if (const Pickup* p = firstUntaken(s, record)) return "Open " + page + " from the bar and take " + itemNoun(p->item) + " from it.";
            return "Open " + page + " from the bar and read it.";
        }
        case Does::Take: break;
    }
    // Take steps arrive here; with every pickup already taken there is only the thing to look at.
    const Pickup* p = firstUntaken(s, record);
    return p ? takeWords(*p, thing) : "Look at " + thing + ".";
}

// How many arrows away each view is from `from`, by the ways between them; -1 for none.
std::vector<int> viewDistances(std::string_view from) {
    std::vector<int> d(kViews.size(), -1);
    const int start = reach::viewIndex(from);
    // An unknown label leaves every view at -1.
    if (start < 0) return d;
    d[static_cast<std::size_t>(start)] = 0;
    // Breadth first, so the first distance written to a view is its smallest, and skipping views
    // that have one ends the loop when passages run in a circle. With ways from A to B and from B
    // to C, starting at A gives 0, 1 and 2.
    for (std::deque<int> todo{start}; !todo.empty(); todo.pop_front()) {
        const int v = todo.front();
        for (const Passage& p : viewPassages()) {
            const int to = reach::viewIndex(p.to);
            if (reach::viewIndex(p.from) != v || to < 0 || d[static_cast<std::size_t>(to)] >= 0) continue;
            d[static_cast<std::size_t>(to)] = d[static_cast<std::size_t>(v)] + 1;
            todo.push_back(to);
        }
    }
    return d;
}

// Two held items that make one not yet had: the hint is to put them together.
std::optional<Hint> combination(const HeldItems& bar) {
    for (const catalogue::Item& it : catalogue::items()) {
        const auto [a, b] = it.madeFrom;
        // A first part of 0 means the item is not made from others. One already in the bar is not
        // suggested again.
        if (!a || held(bar, it.number) || !held(bar, a) || !held(bar, b)) continue;
        const std::string words = "Put " + itemNoun(a) + " and " + itemNoun(b) + " together: select one in the bar, then tap the other.";
        // The empty view is what tells whereToGo() and whatToTap() that the hint lies in the bar.
        return Hint{.view = "", .hotspot = 0, .words = words, .step = -1, .made = it.number, .inBar = {a, b}};
    }
    return std::nullopt;
}

Hint hintFor(const reach::Graph& g, const MyVar& record, const WinnabilityCheck::Next& next) {
    const reach::Place& place = g.places[static_cast<std::size_t>(next.step)];
    // For an item's page inBar names that item, so that its icon in the bar can glow.
    return {.view = place.view, .hotspot = place.hotspot, .words = wordsFor(g, record, next), .step = next.step, .made = 0,
            .inBar = place.pageOf ? std::vector<int>{place.pageOf} : std::vector<int>{}};
}

// How near it stands: 0 in the open close-up, 1 in the view shown or in the bar, then 2 and one more
// for every arrow away.
int nearness(const reach::Place& place, Whereabouts at, const std::vector<int>& distance) {
    if (place.pageOf) return 1;
    // With no close-up open at.hotspot is 0, which must not match a place whose own hotspot is 0;
    // hence the first test.
    if (place.view == at.view) return at.hotspot && place.hotspot == at.hotspot ? 0 : 1;
    const int v = reach::viewIndex(place.view);
    // A view one arrow away ranks 3, one two arrows away 4.
    return 2 + (v < 0 ? 0 : std::max(distance[static_cast<std::size_t>(v)], 0));
}

}  // namespace

std::optional<Hint> nextHint(const WinnabilityCheck& check, const MyVar& record, const HeldItems& bar, Whereabouts at) {
    const reach::Graph& g = check.graph();
    const std::vector<int> distance = viewDistances(at.view);
    std::optional<Hint> best = combination(bar);
    // A combination ranks as something in the bar, so only a step in the open close-up, rank 0,
    // can displace it.
    int bestRank = best ? 1 : 0;
    for (const WinnabilityCheck::Next& next : check.takeableNow(record, bar)) {
        const int rank = nearness(g.places[static_cast<std::size_t>(next.step)], at, distance);
        // On a tie the earlier one stays, so the order of the check's list decides between equals.
        if (best && rank >= bestRank) continue;
        best = hintFor(g, record, next);
        bestRank = rank;
        // No rank is lower than 0, so the rest need not be looked at.
        if (rank == 0) break;
    }
    return best;
}

std::string whereToGo(const Hint& hint, Whereabouts at) {
    const ViewInfo* v = nullptr;
    for (const ViewInfo& info : kViews)
        if (info.label == hint.view) v = &info;
    // A hint in the bar carries an empty view and so finds no entry here.
    if (!v) return "No need to go anywhere: it is in the bar.";
    const std::string name(v->name);
    if (hint.view == at.view) return "You are in the right room: " + name + ".";
    return "Go to " + name + ".";
}

std::string whatToTap(const Hint& hint, Whereabouts at) {
    if (hint.view.empty()) return "It is in the bar: look at what glows there.";
    if (hint.view == at.view && at.hotspot == hint.hotspot) return "It is here, in this close-up.";
    return hint.view == at.view ? "Tap what glows in this room." : "There, tap what glows.";
}

}  // namespace lv
