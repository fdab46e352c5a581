// The hotspots whose overview picture follows progress, and the progress layers of the tower unit
// and the spray shelf, whose hotspots behave in their own ways.
#include "puzzles/framework/overview_picture.hpp"

namespace lv {

namespace {

using catalogue::entry;
using catalogue::isSet;
using catalogue::taken;

std::vector<OverviewPictureMember> buildMembers() {
    return {
        {"hotspot2", {entry(liveRecord().SpannerHitArr, 1)}, false, {{"cutter1", {entry(liveRecord().CutterTakeArr, 1)}}}},
        // The knife door: each knife in its slot, then the panel open on the colour filler.
        {"hotspot4", {entry(liveRecord().OpenArr, 7)}, false, {{"colorfiller", {taken(liveRecord().colorfillerNum)}}},
         {{"knife1", {entry(liveRecord().KnifeHitArr, 1)}}, {"knife2", {entry(liveRecord().KnifeHitArr, 2)}}, {"knife3", {entry(liveRecord().KnifeHitArr, 3)}},
          {"knife4", {entry(liveRecord().KnifeHitArr, 4)}}, {"knife5", {entry(liveRecord().KnifeHitArr, 5)}}, {"knife6", {entry(liveRecord().KnifeHitArr, 6)}},
          {"knife7", {entry(liveRecord().KnifeHitArr, 7)}}, {"knife8", {entry(liveRecord().KnifeHitArr, 8)}}, {"knife9", {entry(liveRecord().KnifeHitArr, 9)}}}},
        {"hotspot6", {isSet(liveRecord().ShapeDone)}, false,
         {{"remote1", {entry(liveRecord().RemoteTakeArr, 1)}}, {"diamond4", {entry(liveRecord().DiamondTakeArr, 4)}}}},
        {"hotspot7", {isSet(liveRecord().DvdDone)}, false, {{"screwdriver1", {entry(liveRecord().ScrewdriverTakeArr, 1)}}}},
        {"hotspot11", {isSet(liveRecord().bowl_hitted)}, false, {{"key1", {entry(liveRecord().KeyTakeArr, 1)}}}, {},
         {{"diamond3", {entry(liveRecord().DiamondTakeArr, 3)}}}},
        {"hotspot13", {entry(liveRecord().ScrewdriverHitArr, 3)}, false, {{"screw", {taken(liveRecord().screwNum)}}}},
        {"hotspot27", {isSet(liveRecord().FlowerDone)}, false, {{"bottle1", {taken(liveRecord().bottle1Num)}}}},
        {"hotspot31", {isSet(liveRecord().BlackDone)}, false, {{"knob", {taken(liveRecord().knobNum)}}}},
        {"Symbol8_349", {isSet(liveRecord().cutter1_hitted)}, false, {{"keyhole", {taken(liveRecord().keyholeNum)}}}},
        {"Symbol19_533", {entry(liveRecord().KeyHitArr, 2)}, false, {{"knife", {taken(liveRecord().knifeNum)}}}},
        {"Symbol20_538", {entry(liveRecord().ScrewdriverHitArr, 1), entry(liveRecord().ScrewdriverHitArr, 2)}, false,
         {{"powder1", {taken(liveRecord().powder1Num)}}}},
        {"Symbol21_545", {isSet(liveRecord().RotateDone)}, false,
         {{"screwdriver2", {entry(liveRecord().ScrewdriverTakeArr, 2)}}, {"rod", {taken(liveRecord().rodNum)}}}},
        {"Symbol22_554", {isSet(liveRecord().MatchShapeDone)}},
        {"Symbol28_465", {isSet(liveRecord().Swap_Done)}, true},
        {"Symbol29_613", {isSet(liveRecord().knob_hitted)}, true},
        {"Symbol31_621", {entry(liveRecord().OpenArr, 6)}, true},
        {"Symbol33_628", {isSet(liveRecord().BookDone)}, false,
         {{"slide1", {taken(liveRecord().slide1Num)}}, {"icon3", {entry(liveRecord().IconTakeArr, 3)}}}},
        // The tower unit: the thread drawn on its nail board, then its cabinet open and lit.
        {"hs5_progress", {isSet(liveRecord().Line_Done)}, false, {}, {{"cabinet", {entry(liveRecord().OpenArr, kTowerUnitSwitched)}}}},
        // The front door: its lock turned, the hatch open on the strip frame, each strip once placed.
        {"hotspot10", {entry(liveRecord().PaperHitArr, 6)}, false, {},
         {{"hatch", {entry(liveRecord().OpenArr, 9)}}, {"strip21", {entry(liveRecord().PaperHitArr, 1)}},
          {"strip22", {entry(liveRecord().PaperHitArr, 2)}}, {"strip27", {entry(liveRecord().PaperHitArr, 3)}},
          {"strip28", {entry(liveRecord().PaperHitArr, 4)}}, {"strip29", {entry(liveRecord().PaperHitArr, 5)}}}},
        // The colour lock's door and the pointer dial's door open apart.
        {"hotspot12", {isSet(liveRecord().ColorDone)}, false, {{"greenround", {taken(liveRecord().greenroundNum)}}},
         {{"dial", {isSet(liveRecord().BottleDone)}, {{"diamond1", {entry(liveRecord().DiamondTakeArr, 1)}}}}}},
        {"hotspot16", {isSet(liveRecord().MatchDone)}, false, {{"spanner", {taken(liveRecord().spannerNum)}}}},
        {"hotspot28", {isSet(liveRecord().CalculateDone)}, false, {{"remote2", {entry(liveRecord().RemoteTakeArr, 2)}}}},
        // The study mirror: the powder's numbers stay on the glass.
        {"hs15_glass", {}, false, {}, {{"clue", {isSet(liveRecord().spray_hitted)}}}},
        // The sitting-room shelf: the shape card bared once its lock is open, the icon tile until taken.
        {"hs14_shelf", {}, false, {}, {{"recess", {isSet(liveRecord().ShapeDone)}}}, {{"icon", {entry(liveRecord().IconTakeArr, 4)}}}},
        {"hs32_shelf", {}, false, {}, {}, {{"shadow", {taken(liveRecord().sprayNum)}}, {"spray", {taken(liveRecord().sprayNum)}}}},
    };
}

}  // namespace

const std::vector<OverviewPictureMember>& overviewPictureMembers() {
    static const std::vector<OverviewPictureMember> members = buildMembers();
    return members;
}

}  // namespace lv
