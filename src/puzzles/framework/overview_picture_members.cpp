// The nine hotspots whose overview picture follows progress.
#include "puzzles/framework/overview_picture.hpp"

namespace lv {

namespace {

using catalogue::entry;
using catalogue::isSet;
using catalogue::taken;
using M = MyVar;

std::vector<OverviewPictureMember> buildMembers() {
    return {
        {"Symbol8_349", {isSet(M::cutter1_hitted)}, false, {{"keyhole", {taken(M::keyholeNum)}}}},
        {"Symbol19_533", {entry(M::KeyHitArr, 2)}, false, {{"knife", {taken(M::knifeNum)}}}},
        {"Symbol20_538", {entry(M::ScrewdriverHitArr, 1), entry(M::ScrewdriverHitArr, 2)}, false,
         {{"powder1", {taken(M::powder1Num)}}}},
        {"Symbol21_545", {isSet(M::RotateDone)}, false,
         {{"screwdriver2", {entry(M::ScrewdriverTakeArr, 2)}}, {"rod", {taken(M::rodNum)}}}},
        {"Symbol22_554", {isSet(M::MatchShapeDone)}},
        {"Symbol28_465", {isSet(M::Swap_Done)}, true},
        {"Symbol29_613", {isSet(M::knob_hitted)}, true},
        {"Symbol31_621", {entry(M::OpenArr, 6)}, true},
        {"Symbol33_628", {isSet(M::BookDone)}, false,
         {{"slide1", {taken(M::slide1Num)}}, {"icon3", {entry(M::IconTakeArr, 3)}}}},
    };
}

}  // namespace

const std::vector<OverviewPictureMember>& overviewPictureMembers() {
    static const std::vector<OverviewPictureMember> members = buildMembers();
    return members;
}

}  // namespace lv
