#pragma once
// Whether a game can still be won all the way: every item not yet taken can still be taken and
// every lock and puzzle not yet opened can still be opened. Built once from the game's tables and
// its art, then asked about the progress record as often as wanted (it reads the record's fields
// and the bar, and changes nothing).
#include <string>
#include <vector>

#include "shell/reach_graph.hpp"
#include "state/held_items.hpp"
#include "state/views.hpp"

namespace lv {

class SymbolLibrary;

class WinnabilityCheck {
public:
    explicit WinnabilityCheck(const SymbolLibrary& art);

    // What is out of reach in the record as it stands, with the bar `held.array`, each with why;
    // empty when nothing is.
    std::vector<std::string> outOfReach(const MyVar& record, const HeldItems& held) const;
    // Holes in the graph itself: clips the art does not place, items no step hands out, steps that
    // give nothing anyone waits for.
    std::vector<std::string> gaps() const;
    // Hotspots and boxes whose done condition can come true while a step inside them is still to do,
    // which would shut it away for good, and items that can be put together into another while a
    // step still needs them alone. Asked of a new game's record.
    std::vector<std::string> closesTooSoon() const;

    // What the player can do next, as the record and the bar stand: the steps not yet behind them
    // whose place is reachable now and whose items are in the bar and whose flags are set, and the
    // steps behind them that still hold a pickup to take. In the graph's order.
    struct Next {
        int step;
        const Pickup* pickup = nullptr;  // set: only this pickup of the step is left to take
    };
    std::vector<Next> takeableNow(const MyVar& record, const HeldItems& held) const;
    const reach::Graph& graph() const { return graph_; }

private:
    // What can still be reached, grown while the record settles.
    struct Progress {
        const MyVar* record = nullptr;  // as it stands: what it says is done stays done
        std::vector<char> view = std::vector<char>(kViews.size(), 0);
        std::vector<char> step;                                     // can be passed
        std::vector<char> item = std::vector<char>(kItems + 1, 0);  // held, or still to be had
        // Fixed by the record while it settles: the step is behind the player; its place is shut for good.
        std::vector<char> done, shut;
    };

    struct Handout {
        int step;
        Pickup pickup;
    };
    // What can still be reached; `without` is a step taken to be impossible, to see what needs it.
    Progress settle(const MyVar& record, const HeldItems& held, int without = -1) const;
    // What the record fixes, the bar and the hall, where every game begins.
    Progress start(const MyVar& record, const HeldItems& held) const;
    // One round over the ways between the views; true when it reached a view more.
    bool openWays(Progress& p) const;
    // What is reached already: the steps behind the player, the views open now, the bar.
    Progress asItStands(const MyVar& record, const HeldItems& held) const;
    bool producible(const Progress& p, const catalogue::Fact& fact) const;
    bool placeOpen(const Progress& p, int step) const;
    bool stepOpen(const Progress& p, int step) const;
    bool have(const Progress& p, const RecordField& flag, const std::vector<int>& producers) const;
    bool reachable(const Progress& p, const Handout& h) const;
    std::string whyNot(const Progress& p, int step) const;
    std::string whyClosed(const Progress& p, int step) const;

    reach::Graph graph_;
    std::vector<std::vector<std::vector<int>>> needProducers_;  // per step, per need: the steps that set it
    std::vector<std::vector<int>> passageProducers_;            // per passage
    std::vector<std::vector<Handout>> handouts_;                // per item number
    std::vector<std::pair<int, int>> passageViews_;             // per passage: its two views in kViews
    std::vector<int> placeViews_;                               // per step: the view of its place
};

}  // namespace lv
