// The two keypads: keys pressed in one accepted order, exactly as many presses as it has keys in it.
#include "puzzles/framework/lock_rows.hpp"

namespace lv {

namespace {

using namespace lock_rows;
using catalogue::isSet;

LockState keypad(const char* label, int keys, std::vector<std::vector<int>> orders, bool MyVar::*clue,
                 bool MyVar::*solved, const char* pressMarks = nullptr) {
    return {.label = label, .kind = StateKind::Code, .used = flagOf(solved),
            .code = Code{.kind = Code::Kind::Keys, .sequences = std::move(orders), .keys = keys,
                         .pressMarks = pressMarks, .clue = {isSet(clue)}},
            .end = {.unlock = false, .delayMs = 300}};
}

std::vector<LockMember> buildMembers() {
    std::vector<LockMember> m;
    {
        // Box 4: behind its door (open already once the slider box is solved), the number keypad
        // with a dot over it for each of the five presses.
        LockState keys =
            deeper(keypad("a3", 10, {{8, 5, 4, 1, 9}}, &MyVar::BoxNumberClue, &MyVar::BoxNumberDone, "dot"));
        keys.code->releasesHotspot = 1;
        m.push_back({.symbol = "Symbol68_510", .thing = "the number keypad",
                     .states = {smallBox(), deeper(onFrame2(closedDoor({isSet(&MyVar::DragDone)}))), keys,
                                deeper(reward("a4", {{.child = "bowl", .item = 14, .taken = flagOf(&MyVar::bowlNum),
                                                      .finishesBox = 4}}))},
                     .back = BackButton::ToContainer});
    }
    // the black keypad: keys 1 and 2, in either order
    m.push_back({.symbol = "Symbol71_642", .thing = "the black keypad",
                 .states = {keypad(nullptr, 4, {{1, 2}, {2, 1}}, &MyVar::BlackClue, &MyVar::BlackDone),
                            reward("a2", {{.child = "knob", .item = 31, .taken = flagOf(&MyVar::knobNum),
                                           .completesHotspot = 31}})}});
    return m;
}

}  // namespace

const std::vector<LockMember>& keypadMembers() {
    static const std::vector<LockMember> members = buildMembers();
    return members;
}

}  // namespace lv
