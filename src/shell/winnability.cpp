/*
 * Works out, from a progress record and the held items, which steps can be done now and which are
 * lost for good. The constructor indexes the graph once, so that a query need not search it for
 * who sets a flag or hands out an item. A query then fills a Progress from start(): takeableNow()
 * adds only the open views, while settle() grows steps and items too until nothing changes.
 * outOfReach() reports what settle() left unmarked, with the reason from whyNot() or whyClosed().
 * A Progress points to the record, which must outlive it.
 */
#include "shell/winnability.hpp"

#include <algorithm>

#include "puzzles/framework/catalogue_items.hpp"
#include "shell/reach_rules.hpp"
#include "state/save_keys.hpp"
#include "state/views.hpp"

namespace lv {

using reach::doneNow;
using reach::itemName;
using reach::records;
using reach::Step;
using reach::viewIndex;

namespace {

// The save key of the field a flag reads, as the save and the developer tools name it.
std::string flagName(const RecordField& f) {
    for (const SaveKey& k : saveKeys()) {
        const auto* home = std::get_if<RecordField>(&k.home);
        // Only the member is compared, so one key serves a whole array and the index is added
        // after it: index 3 gives the key followed by [3], index 0 the bare key.
        if (home && home->member == f.member) return f.index ? k.key + "[" + std::to_string(f.index) + "]" : k.key;
    }
    return "an unsaved flag";
}

// A finished box no longer opens, but a won puzzle that stands open still shows what it holds.
bool boxShut(const Step& s, const reach::Place& at, bool done, const MyVar& record) {
    return at.box && MyVar::isTrue(record.BoxOpenArr, at.box) && !(s.standsOpen && done);
}

bool hotspotShut(const reach::Place& at, const MyVar& record) {
    const ViewInfo* v = viewOfHotspot(at.hotspot);
    // Only a hotspot that opens as a close-up is shut by its FrmArr entry; one that belongs to no
    // view never is.
    return v && opensAsCloseUp(*v, at.hotspot) && MyVar::isTrue(record.FrmArr, at.hotspot);
}

bool everTaken(const std::vector<Pickup>& pickups, const MyVar& record) {
    return std::any_of(pickups.begin(), pickups.end(), [&](const Pickup& p) { return p.taken.isSet(record); });
}

}  // namespace

WinnabilityCheck::WinnabilityCheck(const SymbolLibrary& art) : graph_(reach::buildGraph(art)) {
    const auto producersOf = [this](const RecordField& f) {
        std::vector<int> out;
        for (std::size_t s = 0; s < graph_.steps.size(); ++s)
            if (records(graph_.steps[s], f)) out.push_back(static_cast<int>(s));
        return out;
    };
    handouts_.resize(kItems + 1);
    for (std::size_t s = 0; s < graph_.steps.size(); ++s) {
        const Step& step = graph_.steps[s];
        // Each step gets a list, even with no needs, so that needProducers_[s][k] matches need k
        // of step s.
        needProducers_.emplace_back();
        for (const RecordField& n : step.needs) needProducers_.back().push_back(producersOf(n));
        for (const Pickup& p : step.pickups)
            if (p.item >= 1 && p.item <= kItems) handouts_[static_cast<std::size_t>(p.item)].push_back({static_cast<int>(s), p});
    }
    for (const Passage& p : graph_.passages) {
        passageProducers_.push_back(producersOf(p.needs));
        passageViews_.push_back({viewIndex(p.from), viewIndex(p.to)});
    }
    for (const reach::Place& at : graph_.places) placeViews_.push_back(viewIndex(at.view));
}

bool WinnabilityCheck::have(const Progress& p, const RecordField& flag, const std::vector<int>& producers) const {
    // An unnamed flag asks for nothing. One not yet set in the record still counts once a step
    // that records it is passed in p.
    if (!flag.named() || flag.isSet(*p.record)) return true;
    return std::any_of(producers.begin(), producers.end(), [&](int s) { return p.step[static_cast<std::size_t>(s)]; });
}

bool WinnabilityCheck::placeOpen(const Progress& p, int step) const {
    const auto i = static_cast<std::size_t>(step);
    const reach::Place& at = graph_.places[i];
    if (p.shut[i]) return false;
    if (at.pageOf) return p.item[static_cast<std::size_t>(at.pageOf)];
    const int v = placeViews_[i];
    if (v < 0 || !p.view[static_cast<std::size_t>(v)]) return false;
    return at.behind < 0 || p.step[static_cast<std::size_t>(at.behind)];
}

bool WinnabilityCheck::stepOpen(const Progress& p, int step) const {
    const Step& s = graph_.steps[static_cast<std::size_t>(step)];
    // A done step counts as open even in a box that has since shut, so it still unlocks what
    // depends on it; its leftover pickups are judged apart, by reachable().
    if (p.done[static_cast<std::size_t>(step)]) return true;
    if (!placeOpen(p, step) || (s.after >= 0 && !p.step[static_cast<std::size_t>(s.after)])) return false;
    // An item whose use is already recorded need not be held again: with two uses and the first
    // recorded, only the second item is asked for.
    for (const ItemNeed& n : s.items)
        if (!n.used.isSet(*p.record) && !p.item[static_cast<std::size_t>(n.item)]) return false;
    for (std::size_t k = 0; k < s.needs.size(); ++k)
        if (!have(p, s.needs[k], needProducers_[static_cast<std::size_t>(step)][k])) return false;
    return true;
}

// Passing the step is not enough: a done step in a shut box keeps whatever was not taken from it,
// so the place must be open too.
bool WinnabilityCheck::reachable(const Progress& p, const Handout& h) const {
    return p.step[static_cast<std::size_t>(h.step)] && placeOpen(p, h.step);
}

WinnabilityCheck::Progress WinnabilityCheck::start(const MyVar& record, const HeldItems& held) const {
    Progress p;
    p.record = &record;
    for (std::size_t s = 0; s < graph_.steps.size(); ++s) {
        const reach::Place& at = graph_.places[s];
        p.done.push_back(doneNow(graph_.steps[s], record));
        p.shut.push_back(!at.known || hotspotShut(at, *p.record) || boxShut(graph_.steps[s], at, p.done.back(), *p.record));
    }
    p.step.assign(graph_.steps.size(), 0);
    for (int n : held.array)
        if (n >= 1 && n <= kItems) p.item[static_cast<std::size_t>(n)] = 1;
    // The search begins in main, and the index is used unchecked, so the table of views must keep
    // a row with that label.
    p.view[static_cast<std::size_t>(viewIndex("main"))] = 1;
    return p;
}

// Makes one pass in table order, so a way listed before the one that opens its starting view waits
// for the next pass. With B to C listed ahead of main to B, the first pass opens B and the second
// C, which is why callers repeat it.
bool WinnabilityCheck::openWays(Progress& p) const {
    bool changed = false;
    for (std::size_t i = 0; i < graph_.passages.size(); ++i) {
        const auto [from, to] = passageViews_[i];
        if (from < 0 || to < 0 || p.view[static_cast<std::size_t>(to)] || !p.view[static_cast<std::size_t>(from)]) continue;
        if (!have(p, graph_.passages[i].needs, passageProducers_[i])) continue;
        p.view[static_cast<std::size_t>(to)] = 1;
        changed = true;
    }
    return changed;
}

WinnabilityCheck::Progress WinnabilityCheck::asItStands(const MyVar& record, const HeldItems& held) const {
    Progress p = start(record, held);
    // Only finished steps count as passed here, so what the player could still do opens no way.
    p.step = p.done;
    while (openWays(p)) {
    }
    return p;
}

std::vector<WinnabilityCheck::Next> WinnabilityCheck::takeableNow(const MyVar& record, const HeldItems& held) const {
    const Progress p = asItStands(record, held);
    std::vector<Next> out;
    for (std::size_t s = 0; s < graph_.steps.size(); ++s) {
        const int step = static_cast<int>(s);
        if (!p.done[s]) {
            if (stepOpen(p, step)) out.push_back({step});
            continue;
        }
        if (!placeOpen(p, step)) continue;
        // What a finished step still holds is offered pickup by pickup. The pointers lead into
        // graph_, so a Next must not outlive this check.
        for (const Pickup& k : graph_.steps[s].pickups)
            if (!k.taken.isSet(record)) out.push_back({step, &k});
    }
    return out;
}

// Grows what can still be reached until nothing more can: the views, the steps, the items.
WinnabilityCheck::Progress WinnabilityCheck::settle(const MyVar& record, const HeldItems& held, int without) const {
    // Marks are only set and never cleared, so the loop must end. The step given as `without` is
    // not marked even when done, so a step that comes after it stays closed unless already done
    // itself.
    Progress p = start(record, held);
    for (bool changed = true; changed;) {
        changed = openWays(p);
        for (std::size_t s = 0; s < graph_.steps.size(); ++s)
            if (!p.step[s] && static_cast<int>(s) != without && stepOpen(p, static_cast<int>(s)))
                p.step[s] = 1, changed = true;
        for (const catalogue::Item& it : catalogue::items()) {
            char& had = p.item[static_cast<std::size_t>(it.number)];
            if (had) continue;
            const auto& outs = handouts_[static_cast<std::size_t>(it.number)];
            const bool found = std::any_of(outs.begin(), outs.end(),
                                           [&](const Handout& h) { return !h.pickup.taken.isSet(*p.record) && reachable(p, h); });
            const bool made = it.madeFrom[0] && p.item[static_cast<std::size_t>(it.madeFrom[0])] &&
                              p.item[static_cast<std::size_t>(it.madeFrom[1])];
            if (found || made) had = 1, changed = true;
        }
    }
    return p;
}

// Call it only for a place that placeOpen() refuses: the last line takes for granted that a step
// stands in front, and at.behind would be -1 otherwise. The causes merged in p.shut are tested
// again one by one to tell them apart.
std::string WinnabilityCheck::whyClosed(const Progress& p, int step) const {
    const reach::Place& at = graph_.places[static_cast<std::size_t>(step)];
    if (!at.known) return "it stands nowhere in the house";
    if (at.pageOf) return "it is on the page of " + itemName(at.pageOf) + ", which is not held and cannot be had";
    if (hotspotShut(at, *p.record)) return "hotspot " + std::to_string(at.hotspot) + " is done and no longer opens";
    if (boxShut(graph_.steps[static_cast<std::size_t>(step)], at, p.done[static_cast<std::size_t>(step)], *p.record))
        return "box " + std::to_string(at.box) + " is finished and no longer opens";
    const int v = placeViews_[static_cast<std::size_t>(step)];
    if (v < 0 || !p.view[static_cast<std::size_t>(v)]) return "view " + at.view + " is out of reach";
    return "it stands behind " + graph_.steps[static_cast<std::size_t>(at.behind)].name + ", which is out of reach";
}

std::string WinnabilityCheck::whyNot(const Progress& p, int step) const {
    const Step& s = graph_.steps[static_cast<std::size_t>(step)];
    if (!placeOpen(p, step)) return whyClosed(p, step);
    if (s.after >= 0 && !p.step[static_cast<std::size_t>(s.after)])
        return "it comes after " + graph_.steps[static_cast<std::size_t>(s.after)].name + ", which is out of reach";
    for (const ItemNeed& n : s.items) {
        if (n.used.isSet(*p.record) || p.item[static_cast<std::size_t>(n.item)]) continue;
        const catalogue::Item* it = catalogue::item(n.item);
        std::vector<Pickup> outs;
        for (const Handout& h : handouts_[static_cast<std::size_t>(n.item)]) outs.push_back(h.pickup);
        // An item made from others is not called taken, since its parts may be what is lost. For
        // the rest, a taken flag on one of the pickups while the item is missing shows it was had
        // and went.
        const bool gone = (it && it->madeFrom[0]) ? false : everTaken(outs, *p.record);
        return "it needs " + itemName(n.item) + (gone ? ", which was taken and is no longer held" : ", which can no longer be had");
    }
    for (std::size_t k = 0; k < s.needs.size(); ++k)
        if (!have(p, s.needs[k], needProducers_[static_cast<std::size_t>(step)][k]))
            return "it needs " + flagName(s.needs[k]) + ", which nothing left can set";
    return "it cannot be reached";
}

std::vector<std::string> WinnabilityCheck::outOfReach(const MyVar& record, const HeldItems& held) const {
    const Progress p = settle(record, held);
    std::vector<std::string> out;
    for (std::size_t s = 0; s < graph_.steps.size(); ++s)
        if (!p.step[s]) out.push_back(graph_.steps[s].name + ": " + whyNot(p, static_cast<int>(s)));
    for (int n = 1; n <= kItems; ++n) {
        const auto& outs = handouts_[static_cast<std::size_t>(n)];
        // Held, an item of one pickup is obtained, however it came (the developer tools give it).
        const bool inBar = std::find(held.array.begin(), held.array.end(), n) != held.array.end();
        // With several pickups, holding the item does not prove that each was collected, so they
        // are still checked one by one.
        if (inBar && outs.size() == 1) continue;
        for (const Handout& h : outs) {
            if (h.pickup.taken.isSet(*p.record) || reachable(p, h)) continue;
            const std::string& holder = graph_.steps[static_cast<std::size_t>(h.step)].name;
            const catalogue::Item* it = catalogue::item(n);
            // The counted icon is four pickups: say which.
            const std::string which = it && it->name != h.pickup.child ? std::string(", ") + h.pickup.child : "";
            // When the holding step is passed, reachable() can only have failed on the place,
            // which is the case whyClosed() requires.
            out.push_back(itemName(n) + which + ": " +
                          (p.step[static_cast<std::size_t>(h.step)] ? whyClosed(p, h.step) : holder + " is out of reach"));
        }
    }
    return out;
}

}  // namespace lv
