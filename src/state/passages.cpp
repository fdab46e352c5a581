/*
 * A fixed table of one-way links between views, which the lookups search by arrow and starting
 * view, so a way back needs its own row.
 */
#include "state/passages.hpp"

#include "state/my_var.hpp"

namespace lv {

// Built on the first call and kept until exit, so pointers into it stay valid.
const std::vector<Passage>& viewPassages() {
    // The junction's two arrows wait for the opened passage, the way up for the switched tower unit.
    static const std::vector<Passage> ways = {
        {Arrow::Right, "f2", "main"},
        {Arrow::Right, "f3", "f4"},
        {Arrow::Right, "f6", "f4"},
        {Arrow::Left, "f7", "f6"},
        {Arrow::Left, "f5", "f4"},
        {Arrow::Left, "f4", "f3"},
        {Arrow::Left, "f1", "main"},
        {Arrow::InnerRight, "main", "f1", flagOf(&MyVar::Line_Done)},
        {Arrow::InnerRight, "f4", "f5"},
        {Arrow::InnerRight, "f3", "main"},
        {Arrow::InnerLeft, "main", "f2", flagOf(&MyVar::Line_Done)},
        {Arrow::InnerLeft, "f4", "f6"},
        {Arrow::InnerUp, "main", "f3", entryOf(&MyVar::OpenArr, kTowerUnitSwitched)},
        {Arrow::InnerDown, "f6", "f7"},
    };
    return ways;
}

// The first matching row wins; a second with the same arrow and view would never be found.
const Passage* wayBy(Arrow by, std::string_view from) {
    for (const Passage& p : viewPassages())
        if (p.by == by && p.from == from) return &p;
    return nullptr;
}

RecordField wayNeeds(Arrow by, std::string_view from) {
    const Passage* way = wayBy(by, from);
    return way ? way->needs : RecordField{};
}

// InnerUp from "main" needs OpenArr entry 1; InnerDown from "f6" names no flag, so it is open.
bool wayOpen(Arrow by, std::string_view from, const MyVar& record) {
    const Passage* way = wayBy(by, from);
    return way && (!way->needs.named() || way->needs.isSet(record));
}

}  // namespace lv
