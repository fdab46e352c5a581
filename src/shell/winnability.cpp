#include "shell/winnability.hpp"

#include <algorithm>
#include <type_traits>

#include "puzzles/framework/catalogue_boxes.hpp"
#include "puzzles/framework/catalogue_hotspots.hpp"
#include "puzzles/framework/catalogue_items.hpp"
#include "puzzles/framework/overview_picture.hpp"
#include "state/save_keys.hpp"
#include "state/views.hpp"

namespace lv {

using reach::Step;

namespace {

// Everything a step writes into the record when it is done.
std::vector<ProgressFlag> recordsOf(const Step& s) {
    std::vector<ProgressFlag> out = s.gives;
    if (s.solved.named()) out.push_back(s.solved);
    for (const ItemNeed& n : s.items) out.push_back(n.used);
    for (const Pickup& p : s.pickups) out.push_back(p.taken);
    return out;
}

bool records(const Step& s, const ProgressFlag& f) {
    for (const ProgressFlag& r : recordsOf(s))
        if (reach::sameFlag(r, f)) return true;
    return false;
}

// The record says the step is behind the player: every use, solving and flag it records is set;
// a step that only hands out items, once they are all taken.
bool doneNow(const Step& s) {
    if (!s.passedIf.empty() && catalogue::holds(s.passedIf)) return true;
    const auto set = [](const ProgressFlag& f) { return f.isSet(); };
    const bool marks = !s.gives.empty() || s.solved.named() || !s.items.empty();
    if (!marks) return !s.pickups.empty() && std::all_of(s.pickups.begin(), s.pickups.end(), [&](const Pickup& p) { return set(p.taken); });
    return std::all_of(s.gives.begin(), s.gives.end(), set) && (!s.solved.named() || set(s.solved)) &&
           std::all_of(s.items.begin(), s.items.end(), [&](const ItemNeed& n) { return set(n.used); });
}

ProgressFlag passageFlag(const PassageNeed& n) {
    if (n.flag) return flagOf(*n.flag);
    if (n.entries) return entryOf(*n.entries, n.index);
    return {};
}

int viewIndex(std::string_view label) {
    for (std::size_t i = 0; i < kViews.size(); ++i)
        if (kViews[i].label == label) return static_cast<int>(i);
    return -1;
}

std::string itemName(int item) {
    const catalogue::Item* it = catalogue::item(item);
    return "item " + std::to_string(item) + (it ? " (" + std::string(it->name) + ")" : "");
}

// The save key of the field a flag reads, as the save and the developer tools name it.
std::string flagName(const ProgressFlag& f) {
    for (const SaveKey& k : saveKeys()) {
        const auto* home = std::get_if<RecordField>(&k.home);
        if (!home) continue;
        const bool same = std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, bool>) return f.boolean == p;
                else if constexpr (std::is_same_v<T, int>) return f.number == p;
                else if constexpr (std::is_same_v<T, FlagArr>) return f.entries == p;
                else return false;
            },
            *home);
        if (same) return f.entries ? k.key + "[" + std::to_string(f.index) + "]" : k.key;
    }
    return "an unsaved flag";
}

// A finished box no longer opens, but a won puzzle that stands open still shows what it holds.
bool boxShut(const Step& s, const reach::Place& at, bool done) {
    return at.box && MyVar::isTrue(MyVar::BoxOpenArr, at.box) && !(s.standsOpen && done);
}

bool hotspotShut(const reach::Place& at) {
    const ViewInfo* v = viewOfHotspot(at.hotspot);
    return v && opensAsCloseUp(*v, at.hotspot) && MyVar::isTrue(MyVar::FrmArr, at.hotspot);
}

bool everTaken(const std::vector<Pickup>& pickups) {
    return std::any_of(pickups.begin(), pickups.end(), [](const Pickup& p) { return p.taken.isSet(); });
}

}  // namespace

struct WinnabilityCheck::Progress {
    std::vector<char> view = std::vector<char>(kViews.size(), 0);
    std::vector<char> step;                                     // can be passed
    std::vector<char> item = std::vector<char>(kItems + 1, 0);  // held, or still to be had
    // Fixed by the record while it settles: the step is behind the player; its place is shut for good.
    std::vector<char> done, shut;
};

WinnabilityCheck::WinnabilityCheck(const SymbolLibrary& art) : graph_(reach::buildGraph(art)) {
    const auto producersOf = [this](const ProgressFlag& f) {
        std::vector<int> out;
        for (std::size_t s = 0; s < graph_.steps.size(); ++s)
            if (records(graph_.steps[s], f)) out.push_back(static_cast<int>(s));
        return out;
    };
    handouts_.resize(kItems + 1);
    for (std::size_t s = 0; s < graph_.steps.size(); ++s) {
        const Step& step = graph_.steps[s];
        needProducers_.emplace_back();
        for (const ProgressFlag& n : step.needs) needProducers_.back().push_back(producersOf(n));
        for (const Pickup& p : step.pickups)
            if (p.item >= 1 && p.item <= kItems) handouts_[static_cast<std::size_t>(p.item)].push_back({static_cast<int>(s), p});
    }
    for (const Passage& p : graph_.passages) {
        passageProducers_.push_back(producersOf(passageFlag(p.needs)));
        passageViews_.push_back({viewIndex(p.from), viewIndex(p.to)});
    }
    for (const reach::Place& at : graph_.places) placeViews_.push_back(viewIndex(at.view));
}

bool WinnabilityCheck::have(const Progress& p, const ProgressFlag& flag, const std::vector<int>& producers) const {
    if (!flag.named() || flag.isSet()) return true;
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
    if (p.done[static_cast<std::size_t>(step)]) return true;
    if (!placeOpen(p, step) || (s.after >= 0 && !p.step[static_cast<std::size_t>(s.after)])) return false;
    for (const ItemNeed& n : s.items)
        if (!n.used.isSet() && !p.item[static_cast<std::size_t>(n.item)]) return false;
    for (std::size_t k = 0; k < s.needs.size(); ++k)
        if (!have(p, s.needs[k], needProducers_[static_cast<std::size_t>(step)][k])) return false;
    return true;
}

bool WinnabilityCheck::reachable(const Progress& p, const Handout& h) const {
    return p.step[static_cast<std::size_t>(h.step)] && placeOpen(p, h.step);
}

// Grows what can still be reached until nothing more can: the views, the steps, the items.
WinnabilityCheck::Progress WinnabilityCheck::settle(const AdsFields& fields, int without) const {
    Progress p;
    p.step.assign(graph_.steps.size(), 0);
    for (std::size_t s = 0; s < graph_.steps.size(); ++s) {
        const reach::Place& at = graph_.places[s];
        p.done.push_back(doneNow(graph_.steps[s]));
        p.shut.push_back(!at.known || hotspotShut(at) || boxShut(graph_.steps[s], at, p.done.back()));
    }
    for (int n : fields.array)
        if (n >= 1 && n <= kItems) p.item[static_cast<std::size_t>(n)] = 1;
    p.view[static_cast<std::size_t>(viewIndex("main"))] = 1;
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < graph_.passages.size(); ++i) {
            const Passage& w = graph_.passages[i];
            const auto [from, to] = passageViews_[i];
            if (from < 0 || to < 0 || p.view[static_cast<std::size_t>(to)] || !p.view[static_cast<std::size_t>(from)]) continue;
            if (!have(p, passageFlag(w.needs), passageProducers_[i])) continue;
            p.view[static_cast<std::size_t>(to)] = 1;
            changed = true;
        }
        for (std::size_t s = 0; s < graph_.steps.size(); ++s)
            if (!p.step[s] && static_cast<int>(s) != without && stepOpen(p, static_cast<int>(s)))
                p.step[s] = 1, changed = true;
        for (const catalogue::Item& it : catalogue::items()) {
            char& had = p.item[static_cast<std::size_t>(it.number)];
            if (had) continue;
            const auto& outs = handouts_[static_cast<std::size_t>(it.number)];
            const bool found = std::any_of(outs.begin(), outs.end(),
                                           [&](const Handout& h) { return !h.pickup.taken.isSet() && reachable(p, h); });
            const bool made = it.madeFrom[0] && p.item[static_cast<std::size_t>(it.madeFrom[0])] &&
                              p.item[static_cast<std::size_t>(it.madeFrom[1])];
            if (found || made) had = 1, changed = true;
        }
    }
    return p;
}

std::string WinnabilityCheck::whyClosed(const Progress& p, int step) const {
    const reach::Place& at = graph_.places[static_cast<std::size_t>(step)];
    if (!at.known) return "it stands nowhere in the house";
    if (at.pageOf) return "it is on the page of " + itemName(at.pageOf) + ", which is not held and cannot be had";
    if (hotspotShut(at)) return "hotspot " + std::to_string(at.hotspot) + " is done and no longer opens";
    if (boxShut(graph_.steps[static_cast<std::size_t>(step)], at, p.done[static_cast<std::size_t>(step)]))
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
        if (n.used.isSet() || p.item[static_cast<std::size_t>(n.item)]) continue;
        const catalogue::Item* it = catalogue::item(n.item);
        std::vector<Pickup> outs;
        for (const Handout& h : handouts_[static_cast<std::size_t>(n.item)]) outs.push_back(h.pickup);
        const bool gone = (it && it->madeFrom[0]) ? false : everTaken(outs);
        return "it needs " + itemName(n.item) + (gone ? ", which was taken and is no longer held" : ", which can no longer be had");
    }
    for (std::size_t k = 0; k < s.needs.size(); ++k)
        if (!have(p, s.needs[k], needProducers_[static_cast<std::size_t>(step)][k]))
            return "it needs " + flagName(s.needs[k]) + ", which nothing left can set";
    return "it cannot be reached";
}

std::vector<std::string> WinnabilityCheck::outOfReach(const AdsFields& fields) const {
    const Progress p = settle(fields);
    std::vector<std::string> out;
    for (std::size_t s = 0; s < graph_.steps.size(); ++s)
        if (!p.step[s]) out.push_back(graph_.steps[s].name + ": " + whyNot(p, static_cast<int>(s)));
    for (int n = 1; n <= kItems; ++n) {
        const auto& outs = handouts_[static_cast<std::size_t>(n)];
        // Held, an item of one pickup is obtained, however it came (the developer tools give it).
        const bool held = std::find(fields.array.begin(), fields.array.end(), n) != fields.array.end();
        if (held && outs.size() == 1) continue;
        for (const Handout& h : outs) {
            if (h.pickup.taken.isSet() || reachable(p, h)) continue;
            const std::string& holder = graph_.steps[static_cast<std::size_t>(h.step)].name;
            const catalogue::Item* it = catalogue::item(n);
            // The counted icon is four pickups: say which.
            const std::string which = it && it->name != h.pickup.child ? std::string(", ") + h.pickup.child : "";
            out.push_back(itemName(n) + which + ": " +
                          (p.step[static_cast<std::size_t>(h.step)] ? whyClosed(p, h.step) : holder + " is out of reach"));
        }
    }
    return out;
}

bool WinnabilityCheck::producible(const Progress& p, const catalogue::Fact& fact) const {
    if (catalogue::holds(fact)) return true;
    const auto* counter = std::get_if<catalogue::IntAtLeast>(&fact);
    if (counter && counter->least > 1) {
        // A counter raised by pickups: enough of them must still be taken.
        int more = 0;
        for (std::size_t s = 0; s < graph_.steps.size(); ++s)
            for (const Pickup& k : graph_.steps[s].pickups)
                if (k.count == counter->field && !k.taken.isSet() && p.step[s] && placeOpen(p, static_cast<int>(s))) ++more;
        return *counter->field + more >= counter->least;
    }
    const ProgressFlag f = reach::flagOfFact(fact);
    for (std::size_t s = 0; s < graph_.steps.size(); ++s)
        if (p.step[s] && records(graph_.steps[s], f)) return true;
    return false;
}

std::vector<std::string> WinnabilityCheck::closesTooSoon() const {
    struct Closing {
        std::string what;
        const catalogue::Condition* done;
        int hotspot, box;
    };
    std::vector<Closing> closings;
    for (const catalogue::Hotspot& h : catalogue::hotspots()) {
        const ViewInfo* v = viewOfHotspot(h.number);
        if (!h.done.empty() && v && opensAsCloseUp(*v, h.number))
            closings.push_back({"hotspot " + std::to_string(h.number), &h.done, h.number, 0});
    }
    for (const catalogue::Box& b : catalogue::boxes())
        closings.push_back({"box " + std::to_string(b.number), &b.finished, 0, b.number});
    std::vector<std::string> out;
    const AdsFields none;
    for (std::size_t s = 0; s < graph_.steps.size(); ++s) {
        const reach::Place& at = graph_.places[s];
        for (const Closing& c : closings) {
            if ((c.hotspot && at.hotspot != c.hotspot) || (c.box && at.box != c.box)) continue;
            if (c.box && graph_.steps[s].standsOpen) continue;
            const Progress p = settle(none, static_cast<int>(s));
            if (std::all_of(c.done->begin(), c.done->end(), [&](const catalogue::Fact& f) { return producible(p, f); }))
                out.push_back(c.what + " can be done while " + graph_.steps[s].name + " is still to do");
        }
        // Nor may an item be put together into another before a step that needs it alone.
        for (const ItemNeed& n : graph_.steps[s].items)
            for (const catalogue::Item& made : catalogue::items())
                if (made.madeFrom[0] == n.item || made.madeFrom[1] == n.item) {
                    const Progress p = settle(none, static_cast<int>(s));
                    if (p.item[static_cast<std::size_t>(made.number)])
                        out.push_back(itemName(n.item) + " can go into " + itemName(made.number) + " while " +
                                      graph_.steps[s].name + " still needs it");
                }
    }
    return out;
}

std::vector<std::string> WinnabilityCheck::gaps() const {
    std::vector<std::string> out = graph_.problems;
    // Every item of the catalogue is handed out by some step, or made of two that are.
    for (const catalogue::Item& it : catalogue::items())
        for (const catalogue::Pickup& cp : it.pickups) {
            const ProgressFlag taken = reach::flagOfFact(cp.taken);
            const auto& outs = handouts_[static_cast<std::size_t>(it.number)];
            if (std::none_of(outs.begin(), outs.end(), [&](const Handout& h) { return reach::sameFlag(h.pickup.taken, taken); }))
                out.push_back(itemName(it.number) + ", " + std::string(cp.clip) + ": no step hands it out");
        }
    // Every flag a step or a picture of the house reads.
    std::vector<ProgressFlag> read;
    for (const Step& s : graph_.steps) read.insert(read.end(), s.needs.begin(), s.needs.end());
    for (const Passage& w : graph_.passages) read.push_back(passageFlag(w.needs));
    std::vector<const catalogue::Condition*> conditions;
    for (const catalogue::Hotspot& h : catalogue::hotspots()) conditions.push_back(&h.done);
    for (const catalogue::Box& b : catalogue::boxes()) conditions.push_back(&b.finished);
    for (const OverviewPictureMember& m : overviewPictureMembers()) conditions.push_back(&m.opened);
    for (const catalogue::Condition* c : conditions)
        for (const catalogue::Fact& f : *c) read.push_back(reach::flagOfFact(f));
    // Every step hands out an item, leads to a later step or a clip behind it, or records what is read.
    for (std::size_t s = 0; s < graph_.steps.size(); ++s) {
        const Step& step = graph_.steps[s];
        const int self = static_cast<int>(s);
        bool leads = !step.pickups.empty();
        for (std::size_t t = 0; t < graph_.steps.size() && !leads; ++t)
            leads = graph_.steps[t].after == self || graph_.places[t].behind == self;
        for (const ProgressFlag& f : recordsOf(step))
            for (const ProgressFlag& r : read) leads = leads || reach::sameFlag(f, r);
        if (!leads) out.push_back(step.name + ": gives nothing that anything waits for");
    }
    return out;
}

}  // namespace lv
