#pragma once
// What the winnability check asks of one step of the graph and of the record, shared by the check
// and its audit of the graph.
#include <string>
#include <string_view>
#include <vector>

#include "shell/reach_graph.hpp"

namespace lv::reach {

// Everything a step writes into the record when it is done.
std::vector<RecordField> recordsOf(const Step& s);
bool records(const Step& s, const RecordField& f);
// The record says the step is behind the player.
bool doneNow(const Step& s, const MyVar& record);
// The view's position in the table of views, or -1.
int viewIndex(std::string_view label);
// "item 36 (key2)".
std::string itemName(int item);

}  // namespace lv::reach
