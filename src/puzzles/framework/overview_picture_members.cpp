// The hotspots whose overview picture follows progress, and the progress layers of the tower unit
// and the spray shelf, whose hotspots behave in their own ways.
#include "puzzles/framework/overview_picture.hpp"

namespace lv {

namespace {

using catalogue::entry;
using catalogue::isSet;
using catalogue::taken;
using M = MyVar;

std::vector<OverviewPictureMember> buildMembers() {
    return {
        {"hotspot2", {entry(M::SpannerHitArr, 1)}, false, {{"cutter1", {entry(M::CutterTakeArr, 1)}}}},
        // The knife door: each knife in its slot, then the panel open on the colour filler.
        {"hotspot4", {entry(M::OpenArr, 7)}, false, {{"colorfiller", {taken(M::colorfillerNum)}}},
         {{"knife1", {entry(M::KnifeHitArr, 1)}}, {"knife2", {entry(M::KnifeHitArr, 2)}}, {"knife3", {entry(M::KnifeHitArr, 3)}},
          {"knife4", {entry(M::KnifeHitArr, 4)}}, {"knife5", {entry(M::KnifeHitArr, 5)}}, {"knife6", {entry(M::KnifeHitArr, 6)}},
          {"knife7", {entry(M::KnifeHitArr, 7)}}, {"knife8", {entry(M::KnifeHitArr, 8)}}, {"knife9", {entry(M::KnifeHitArr, 9)}}}},
        {"hotspot6", {isSet(M::ShapeDone)}, false,
         {{"remote1", {entry(M::RemoteTakeArr, 1)}}, {"diamond4", {entry(M::DiamondTakeArr, 4)}}}},
        {"hotspot7", {isSet(M::DvdDone)}, false, {{"screwdriver1", {entry(M::ScrewdriverTakeArr, 1)}}}},
        {"hotspot11", {isSet(M::bowl_hitted)}, false, {{"key1", {entry(M::KeyTakeArr, 1)}}}, {},
         {{"diamond3", {entry(M::DiamondTakeArr, 3)}}}},
        {"hotspot13", {entry(M::ScrewdriverHitArr, 3)}, false, {{"screw", {taken(M::screwNum)}}}},
        {"hotspot27", {isSet(M::FlowerDone)}, false, {{"bottle1", {taken(M::bottle1Num)}}}},
        {"hotspot31", {isSet(M::BlackDone)}, false, {{"knob", {taken(M::knobNum)}}}},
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
        // The tower unit: the thread drawn on its nail board and the side doors open beside it, then
        // its cabinet open and lit.
        {"hs5_progress", {isSet(M::Line_Done)}, false, {},
         {{"doorways", {isSet(M::Line_Done)}}, {"cabinet", {entry(M::OpenArr, kTowerUnitSwitched)}}}},
        // The front door: its lock turned, the hatch open on the strip frame, each strip once placed.
        {"hotspot10", {entry(M::PaperHitArr, 6)}, false, {},
         {{"hatch", {entry(M::OpenArr, 9)}}, {"strip21", {entry(M::PaperHitArr, 1)}},
          {"strip22", {entry(M::PaperHitArr, 2)}}, {"strip27", {entry(M::PaperHitArr, 3)}},
          {"strip28", {entry(M::PaperHitArr, 4)}}, {"strip29", {entry(M::PaperHitArr, 5)}}}},
        // The colour lock's door and the pointer dial's door open apart.
        {"hotspot12", {isSet(M::ColorDone)}, false, {{"greenround", {taken(M::greenroundNum)}}},
         {{"dial", {isSet(M::BottleDone)}, {{"diamond1", {entry(M::DiamondTakeArr, 1)}}}}}},
        {"hotspot16", {isSet(M::MatchDone)}, false, {{"spanner", {taken(M::spannerNum)}}}},
        {"hotspot28", {isSet(M::CalculateDone)}, false, {{"remote2", {entry(M::RemoteTakeArr, 2)}}}},
        // The study mirror: the powder's numbers stay on the glass.
        {"hs15_glass", {}, false, {}, {{"clue", {isSet(M::spray_hitted)}}}},
        // The sitting-room shelf: the shape card bared once its lock is open, the icon tile until taken.
        {"hs14_shelf", {}, false, {}, {{"recess", {isSet(M::ShapeDone)}}}, {{"icon", {entry(M::IconTakeArr, 4)}}}},
        {"hs32_shelf", {}, false, {}, {}, {{"shadow", {taken(M::sprayNum)}}, {"spray", {taken(M::sprayNum)}}}},
    };
}

}  // namespace

const std::vector<OverviewPictureMember>& overviewPictureMembers() {
    static const std::vector<OverviewPictureMember> members = buildMembers();
    return members;
}

}  // namespace lv
