// The check's questions about the graph itself, rather than about one record: what could shut too
// soon in any order of play, and what the tables leave unconnected.
#include <algorithm>

#include "puzzles/framework/catalogue_boxes.hpp"
#include "puzzles/framework/catalogue_hotspots.hpp"
#include "puzzles/framework/catalogue_items.hpp"
#include "puzzles/framework/overview_picture.hpp"
#include "shell/reach_rules.hpp"
#include "shell/winnability.hpp"

namespace lv {

using reach::itemName;
using reach::records;
using reach::recordsOf;
using reach::Step;

bool WinnabilityCheck::producible(const Progress& p, const catalogue::Fact& fact) const {
    if (fact.holds(*p.record)) return true;
    const auto* counter = std::get_if<int MyVar::*>(&fact.field.member);
    if (counter && fact.least > 1) {
        // A counter raised by pickups: enough of them must still be taken.
        int more = 0;
        for (std::size_t s = 0; s < graph_.steps.size(); ++s)
            for (const Pickup& k : graph_.steps[s].pickups)
                if (k.count == *counter && !k.taken.isSet(*p.record) && p.step[s] && placeOpen(p, static_cast<int>(s))) ++more;
        return *p.record.*(*counter) + more >= fact.least;
    }
    const RecordField f = fact.field;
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
    const MyVar fresh;  // a new game
    const HeldItems none;
    for (std::size_t s = 0; s < graph_.steps.size(); ++s) {
        const reach::Place& at = graph_.places[s];
        for (const Closing& c : closings) {
            if ((c.hotspot && at.hotspot != c.hotspot) || (c.box && at.box != c.box)) continue;
            if (c.box && graph_.steps[s].standsOpen) continue;
            const Progress p = settle(fresh, none, static_cast<int>(s));
            if (std::all_of(c.done->begin(), c.done->end(), [&](const catalogue::Fact& f) { return producible(p, f); }))
                out.push_back(c.what + " can be done while " + graph_.steps[s].name + " is still to do");
        }
        // Nor may an item be put together into another before a step that needs it alone.
        for (const ItemNeed& n : graph_.steps[s].items)
            for (const catalogue::Item& made : catalogue::items())
                if (made.madeFrom[0] == n.item || made.madeFrom[1] == n.item) {
                    const Progress p = settle(fresh, none, static_cast<int>(s));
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
            const RecordField taken = cp.taken.field;
            const auto& outs = handouts_[static_cast<std::size_t>(it.number)];
            if (std::none_of(outs.begin(), outs.end(), [&](const Handout& h) { return h.pickup.taken == taken; }))
                out.push_back(itemName(it.number) + ", " + std::string(cp.clip) + ": no step hands it out");
        }
    // Every flag a step or a picture of the house reads.
    std::vector<RecordField> read;
    for (const Step& s : graph_.steps) read.insert(read.end(), s.needs.begin(), s.needs.end());
    for (const Passage& w : graph_.passages) read.push_back(w.needs);
    std::vector<const catalogue::Condition*> conditions;
    for (const catalogue::Hotspot& h : catalogue::hotspots()) conditions.push_back(&h.done);
    for (const catalogue::Box& b : catalogue::boxes()) conditions.push_back(&b.finished);
    for (const OverviewPictureMember& m : overviewPictureMembers()) conditions.push_back(&m.opened);
    for (const catalogue::Condition* c : conditions)
        for (const catalogue::Fact& f : *c) read.push_back(f.field);
    // Every step hands out an item, leads to a later step or a clip behind it, or records what is read.
    for (std::size_t s = 0; s < graph_.steps.size(); ++s) {
        const Step& step = graph_.steps[s];
        const int self = static_cast<int>(s);
        bool leads = !step.pickups.empty();
        for (std::size_t t = 0; t < graph_.steps.size() && !leads; ++t)
            leads = graph_.steps[t].after == self || graph_.places[t].behind == self;
        for (const RecordField& f : recordsOf(step))
            for (const RecordField& r : read) leads = leads || f == r;
        if (!leads) out.push_back(step.name + ": gives nothing that anything waits for");
    }
    return out;
}

}  // namespace lv
