// The colour lock: three colour dials, each resting on the colour of its last turn.
#include "puzzles/framework/lock_rows.hpp"

namespace lv {

namespace {

using namespace lock_rows;

std::vector<LockMember> buildMembers() {
    LockState dials{.kind = StateKind::Code, .used = flagOf(&MyVar::ColorDone),
                    .code = Code{.kind = Code::Kind::ColourDials, .answer = {5, 6, 3},
                                 .clue = {catalogue::isSet(&MyVar::ColorClue)}, .releasesBox = 7},
                    .end = {.unlock = false, .delayMs = 300}};
    return {{.symbol = "Symbol148_366", .thing = "the colour lock",
             .states = {dials, reward("a2", {{.child = "greenround", .item = 39, .taken = flagOf(&MyVar::greenroundNum),
                                              .completesHotspot = 12}})}}};
}

}  // namespace

const std::vector<LockMember>& colourLockMembers() {
    static const std::vector<LockMember> members = buildMembers();
    return members;
}

}  // namespace lv
