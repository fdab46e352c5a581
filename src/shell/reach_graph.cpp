/*
 * Builds the graph that the winnability check and the hints work on: the steps a player can take
 * and the place where each one is found. buildGraph() first turns the tables of locks, containers,
 * puzzles and item pages into steps, noting the frames on which they show. placeEverything() then
 * walks the art down from each view to find where every step's clip stands. The walk reads those
 * frames, so all steps must be added before it. The places end up in the same order as the steps,
 * and a clip found in no view is listed in problems.
 */
#include "shell/reach_graph.hpp"

#include <cstdlib>
#include <map>
#include <set>

#include "engine/symbol_library.hpp"
#include "inventory/examine_pages.hpp"
#include "puzzles/framework/catalogue_boxes.hpp"
#include "puzzles/framework/catalogue_items.hpp"
#include "puzzles/framework/container_clip.hpp"
#include "puzzles/framework/lock_rows.hpp"
#include "puzzles/minigames/minigames.hpp"
#include "state/views.hpp"

namespace lv::reach {

namespace {

// The frame on which each step of a clip is shown, so that a clip placed inside it on a later
// frame stands behind the steps before.
using StepFrames = std::vector<std::pair<int, int>>;  // frame, step

// Gathers the graph in two passes joined by symbol name: add() fills framesOf, walk() reads it and
// fills placeOf, and placeEverything() looks each step's symbol up there.
struct Builder {
    const SymbolLibrary& art;
    Graph g;
    std::map<std::string, StepFrames> framesOf;
    std::map<std::string, Place> placeOf;
    std::map<int, int> pageOfStep;  // step -> item whose page it is

    // `frame`: the step is a state of its clip shown on that frame; 0 for one that is no state.
    int add(Step s, int frame = 0) {
        g.steps.push_back(std::move(s));
        const int i = static_cast<int>(g.steps.size()) - 1;
        // The step has been moved from by now, so its symbol is read from the stored copy.
        if (frame > 0) framesOf[g.steps.back().symbol].push_back({frame, i});
        return i;
    }

    int frameOf(const std::string& symbol, const LockState& s) const {
        // A state with a label gets its frame from the art; when the symbol or the label is not
        // found, the frame in the row stands.
        if (!s.label) return s.frame;
        const SymbolDef* def = art.symbol(symbol);
        if (!def) return s.frame;
        auto it = def->labels.find(s.label);
        return it == def->labels.end() ? s.frame : it->second;
    }

    void addMember(const LockMember& m) {
        // The last step made for this member, which the next one comes after. For a lock, a still
        // state and a reward, the still state makes no step, so the reward comes straight after
        // the lock.
        int last = -1;
        for (const LockState& s : m.states) {
            const std::string at = s.label ? std::string(" at ") + s.label : " on frame " + std::to_string(s.frame);
            Step step{.symbol = m.symbol, .thing = m.thing ? m.thing : "", .after = last, .passedIf = s.passed};
            const char* kind = "";
            switch (s.kind) {
                case StateKind::Lock:
                    kind = " lock";
                    step.does = Step::Does::Use;
                    if (s.spots)
                        for (int k = 1; k <= s.spots->count; ++k) step.items.push_back({s.item, entryOf(s.spots->used, k)});
                    else
                        step.items.push_back({s.item, s.used});
                    break;
                case StateKind::Code:
                    kind = " code";
                    step.does = Step::Does::EnterCode;
                    // The code can be entered only once the facts its clue tells are known, so
                    // their fields become the step's needs.
                    for (const catalogue::Fact& f : s.code->clue) step.needs.push_back(f.field);
                    step.solved = s.used;
                    break;
                case StateKind::RememberedDoor:
                case StateKind::OpensInView:
                    // A door that names no field leaves nothing in the record to follow, so it
                    // makes no step and the chain passes over it.
                    if (!s.opens.named()) continue;
                    kind = " door";
                    step.does = Step::Does::Open;
                    step.gives.push_back(s.opens);
                    break;
                case StateKind::Reward:
                    kind = " reward";
                    step.pickups = s.pickups;
                    break;
                case StateKind::Clue:
                    kind = " clue";
                    step.does = Step::Does::See;
                    step.gives.push_back(flagOf(s.clue));
                    break;
                case StateKind::PlainDoor:
                case StateKind::Still:
                    continue;  // nothing recorded: no step
            }
            step.name = std::string(m.symbol) + kind + at;
            last = add(std::move(step), frameOf(m.symbol, s));
        }
        // Pickups standing there belong to no state, so they get a step outside the chain and
        // without a frame.
        if (!m.standing.empty())
            add({.name = std::string(m.symbol) + " (standing)", .symbol = m.symbol, .thing = m.thing ? m.thing : "", .pickups = m.standing});
    }

    void addGate(const PuzzleGate& p) {
        add({.name = std::string(p.symbol) + " puzzle", .symbol = p.symbol, .does = Step::Does::Solve,
             .thing = p.thing ? p.thing : "", .items = p.items, .needs = {}, .solved = p.solved, .gives = p.gives,
             .pickups = p.pickups, .standsOpen = p.standsOpen});
        // add() has just put this gate's step at the back, so its needs can be filled in there.
        for (const catalogue::Fact& f : p.needs) g.steps.back().needs.push_back(f.field);
    }

    // The pickups the catalogue says a clip offers, where no row of the clip's own hands them out.
    std::vector<Pickup> cataloguePickupsFrom(std::string_view clip) const {
        std::vector<Pickup> out;
        for (const catalogue::Item& it : catalogue::items())
            for (const catalogue::Pickup& p : it.pickups)
                if (p.from == clip) out.push_back({.child = p.clip.data(), .item = it.number, .taken = p.taken.field});
        return out;
    }

    void addPages() {
        for (const ExaminePage& p : kExaminePages) {
            Step s{.name = std::string("the page of item ") + std::to_string(p.item), .symbol = p.clip, .does = Step::Does::Read};
            if (p.clue) s.gives.push_back(flagOf(p.clue));
            if (p.solved) s.passedIf = {catalogue::isSet(p.solved)};
            s.pickups = cataloguePickupsFrom(p.clip);
            // A page that neither tells nor holds anything makes no step.
            if (s.gives.empty() && s.pickups.empty()) continue;
            // This entry is what later places the step in the bar instead of looking for its clip
            // in a view.
            pageOfStep[add(std::move(s))] = p.item;
        }
    }

    const catalogue::Box* boxWithClip(const std::string& symbol) const {
        for (const catalogue::Box& b : catalogue::boxes())
            if (b.boxClip == symbol) return &b;
        return nullptr;
    }

    void walk(const std::string& symbol, const Place& at, int depth) {
        const SymbolDef* def = art.symbol(symbol);
        // The depth limit ends the descent in art nested more than 16 deep.
        if (!def || depth > 16) return;
        const auto frames = framesOf.find(symbol);
        for (const Placement& p : def->layers) {
            // The first place found for a symbol stands: a second placement neither changes it nor
            // is walked again.
            if (p.symbol.empty() || placeOf.count(p.symbol)) continue;
            // Whatever is not set below is inherited from the clip around it.
            Place c = at;
            // A clip named "mv12" is hotspot 12. Only the outermost such name counts, since
            // everything inside already has a hotspot.
            if (at.hotspot == 0 && p.name.rfind("mv", 0) == 0) c.hotspot = std::atoi(p.name.c_str() + 2);
            if (const catalogue::Box* b = boxWithClip(p.symbol)) c.box = b->number;
            // The last step shown before the clip's first frame wins. With steps on frames 1 and 3
            // in that order, a clip first placed on frame 5 stands behind the second, one on frame
            // 2 behind the first, and one on frame 1 keeps what it inherited.
            if (frames != framesOf.end())
                for (auto [frame, step] : frames->second)
                    if (frame < p.firstFrame) c.behind = step;
            c.known = true;
            placeOf[p.symbol] = c;
            walk(p.symbol, c, depth + 1);
        }
    }

    void placeEverything() {
        const SymbolDef* root = art.symbol("Ads");
        for (const ViewInfo& v : kViews) {
            const std::string clip = "Clip" + std::to_string(v.index);
            if (root)
                for (const Placement& p : root->layers)
                    if (p.name == clip && !p.symbol.empty()) walk(p.symbol, {.view = std::string(v.label), .known = true}, 0);
        }
        // One place is added for every step, an empty one where the clip was not found, so that
        // both lists keep the same index.
        for (std::size_t i = 0; i < g.steps.size(); ++i) {
            auto page = pageOfStep.find(static_cast<int>(i));
            if (page != pageOfStep.end()) {
                g.places.push_back({.pageOf = page->second, .known = true});
                continue;
            }
            auto it = placeOf.find(g.steps[i].symbol);
            if (it == placeOf.end()) g.problems.push_back(g.steps[i].symbol + ": placed in no view");
            g.places.push_back(it == placeOf.end() ? Place{} : it->second);
        }
    }
};

}  // namespace

Graph buildGraph(const SymbolLibrary& art) {
    Builder b{art, {}, {}, {}, {}};
    for (const auto* table : {&itemLockMembers(), &dialLockMembers(), &colourLockMembers(), &keypadMembers(),
                              &doorAndPickupMembers()})
        for (const LockMember& m : *table) b.addMember(m);
    for (const ContainerMember& c : containerMembers())
        if (!c.standing.empty())
            b.add({.name = std::string(c.symbol) + " (standing)", .symbol = c.symbol, .thing = c.thing ? c.thing : "", .pickups = c.standing});
    for (const PuzzleGate& p : Minigames::gates()) b.addGate(p);
    b.addPages();
    b.placeEverything();
    b.g.passages = viewPassages();
    // A member of a local is not moved by itself on return, so without std::move the whole graph
    // would be copied.
    return std::move(b.g);
}

}  // namespace lv::reach
