/*
 * Finds faults in timelines that have already been parsed, appending a reason for each or
 * returning the cycles found. The first check needs one timeline alone; the other two need the
 * whole set, so they belong after all files are read.
 */
#include "engine/art_checks.hpp"

#include <algorithm>
#include <functional>

#include "engine/art_report.hpp"

namespace lv {
namespace {

// Both ends are inclusive: 1..5 and 5..9 share frame 5, while 1..4 and 5..9 do not overlap.
bool overlaps(const Placement& a, const Placement& b) {
    return a.firstFrame <= b.lastFrame && b.firstFrame <= a.lastFrame;
}

}  // namespace

void checkInstanceNamesAndMasks(const SymbolDef& s, std::vector<std::string>& reasons) {
    for (size_t i = 0; i < s.layers.size(); ++i) {
        const Placement& p = s.layers[i];
        // Looking at earlier layers alone reports a clashing pair once, on the later layer. For
        // frames 3..10 and 6..12 the message names frame 6, the first one they share.
        for (size_t k = 0; k < i && !p.name.empty(); ++k) {
            if (s.layers[k].name == p.name && overlaps(s.layers[k], p)) {
                reasons.push_back(layerName(i) + ": name " + inQuotes(p.name) + " is also used by " + layerName(k) +
                                  " on frame " + std::to_string(std::max(p.firstFrame, s.layers[k].firstFrame)));
                break;
            }
        }
        if (p.mask.empty()) continue;
        bool named = false, covers = false;
        for (size_t k = 0; k < s.layers.size(); ++k) {
            const Placement& m = s.layers[k];
            if (k == i || m.name != p.mask) continue;
            named = true;
            // One sibling must span the whole range by itself; masks on 1..5 and 6..10 do not add
            // up to cover a user on 1..10.
            covers = covers || (m.firstFrame <= p.firstFrame && m.lastFrame >= p.lastFrame);
        }
        if (!named)
            reasons.push_back(layerName(i) + ": mask " + inQuotes(p.mask) + " names no sibling");
        else if (!covers)
            reasons.push_back(layerName(i) + ": mask " + inQuotes(p.mask) + " is not on every frame of " +
                              std::to_string(p.firstFrame) + ".." + std::to_string(p.lastFrame));
    }
}

void checkReferences(const SymbolDef& s, const std::map<std::string, SymbolDef>& timelines,
                     const std::map<std::string, PictureInfo>& pictures, std::vector<std::string>& reasons) {
    for (size_t i = 0; i < s.layers.size(); ++i) {
        const Placement& p = s.layers[i];
        if (p.text) continue;
        // A picture takes precedence: the symbol name is looked at when the picture name is empty,
        // and it may name a picture as well.
        if (!p.picture.empty()) {
            if (!pictures.count(p.picture))
                reasons.push_back(layerName(i) + ": unknown picture " + inQuotes(p.picture));
        } else if (!timelines.count(p.symbol) && !pictures.count(p.symbol)) {
            reasons.push_back(layerName(i) + ": unknown symbol " + inQuotes(p.symbol));
        }
    }
}

// Walks depth first from each unseen timeline. Meeting a symbol that is still on the path closes a
// cycle, while a finished one is skipped, so shared symbols are walked once. Marks are set by
// s.name and read by map key, so the two must agree.
std::vector<SymbolCycle> findCycles(const std::map<std::string, SymbolDef>& timelines) {
    enum class Mark { Unseen, OnPath, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::vector<SymbolCycle> cycles;
    std::function<void(const SymbolDef&)> visit = [&](const SymbolDef& s) {
        marks[s.name] = Mark::OnPath;
        path.push_back(s.name);
        for (const Placement& p : s.layers) {
            auto child = timelines.find(p.symbol);
            if (child == timelines.end()) continue;
            // A name not yet in marks is inserted as Unseen, the enum's zero value.
            Mark mark = marks[child->first];
            if (mark == Mark::OnPath) {
                // The cycle starts where the child stands on the path: with main, a, b on it and b
                // placing a, the text is "a -> b -> a", without main.
                auto from = std::find(path.begin(), path.end(), child->first);
                std::string cycle;
                for (auto it = from; it != path.end(); ++it) cycle += *it + " -> ";
                cycles.push_back({child->first, "symbol cycle " + cycle + child->first});
            } else if (mark == Mark::Unseen) {
                visit(child->second);
            }
        }
        path.pop_back();
        marks[s.name] = Mark::Done;
    };
    for (const auto& [name, s] : timelines)
        if (marks[name] == Mark::Unseen) visit(s);
    return cycles;
}

}  // namespace lv
