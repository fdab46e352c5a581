// The hotspots whose overview picture follows progress, and the progress layers of the tower unit,
// the spray shelf, the cubby, the chest and their boxes, whose clips behave in their own ways.
#include "puzzles/framework/overview_picture.hpp"

namespace lv {

namespace {

using catalogue::entry;
using catalogue::isSet;
using catalogue::taken;

std::vector<OverviewPictureMember> buildMembers() {
    return {
        {"hotspot2", {entry(&MyVar::SpannerHitArr, 1)}, false, {{"cutter1", {entry(&MyVar::CutterTakeArr, 1)}}}},
        // The knife door: each knife in its slot, then the panel open on the colour filler.
        {"hotspot4", {entry(&MyVar::OpenArr, 7)}, false, {{"colorfiller", {taken(&MyVar::colorfillerNum)}}},
         {{"knife1", {entry(&MyVar::KnifeHitArr, 1)}}, {"knife2", {entry(&MyVar::KnifeHitArr, 2)}}, {"knife3", {entry(&MyVar::KnifeHitArr, 3)}},
          {"knife4", {entry(&MyVar::KnifeHitArr, 4)}}, {"knife5", {entry(&MyVar::KnifeHitArr, 5)}}, {"knife6", {entry(&MyVar::KnifeHitArr, 6)}},
          {"knife7", {entry(&MyVar::KnifeHitArr, 7)}}, {"knife8", {entry(&MyVar::KnifeHitArr, 8)}}, {"knife9", {entry(&MyVar::KnifeHitArr, 9)}}}},
        {"hotspot6", {isSet(&MyVar::ShapeDone)}, false,
         {{"remote1", {entry(&MyVar::RemoteTakeArr, 1)}}, {"diamond4", {entry(&MyVar::DiamondTakeArr, 4)}}}},
        {"hotspot7", {isSet(&MyVar::DvdDone)}, false, {{"screwdriver1", {entry(&MyVar::ScrewdriverTakeArr, 1)}}}},
        {"hotspot11", {isSet(&MyVar::bowl_hitted)}, false, {{"key1", {entry(&MyVar::KeyTakeArr, 1)}}}, {},
         {{"diamond3", {entry(&MyVar::DiamondTakeArr, 3)}}}},
        {"hotspot13", {entry(&MyVar::ScrewdriverHitArr, 3)}, false, {{"screw", {taken(&MyVar::screwNum)}}}},
        {"hotspot27", {isSet(&MyVar::FlowerDone)}, false, {{"bottle1", {taken(&MyVar::bottle1Num)}}}},
        {"hotspot31", {isSet(&MyVar::BlackDone)}, false, {{"knob", {taken(&MyVar::knobNum)}}}},
        {"Symbol8_349", {isSet(&MyVar::cutter1_hitted)}, false, {{"keyhole", {taken(&MyVar::keyholeNum)}}}},
        {"Symbol19_533", {entry(&MyVar::KeyHitArr, 2)}, false, {{"knife", {taken(&MyVar::knifeNum)}}}},
        {"Symbol20_538", {entry(&MyVar::ScrewdriverHitArr, 1), entry(&MyVar::ScrewdriverHitArr, 2)}, false,
         {{"powder1", {taken(&MyVar::powder1Num)}}}},
        {"Symbol21_545", {isSet(&MyVar::RotateDone)}, false,
         {{"screwdriver2", {entry(&MyVar::ScrewdriverTakeArr, 2)}}, {"rod", {taken(&MyVar::rodNum)}}}},
        {"Symbol22_554", {isSet(&MyVar::MatchShapeDone)}},
        {"Symbol28_465", {isSet(&MyVar::Swap_Done)}, true},
        {"Symbol29_613", {isSet(&MyVar::knob_hitted)}, true},
        {"Symbol31_621", {entry(&MyVar::OpenArr, 6)}, true},
        {"Symbol33_628", {isSet(&MyVar::BookDone)}, false,
         {{"slide1", {taken(&MyVar::slide1Num)}}, {"icon3", {entry(&MyVar::IconTakeArr, 3)}}}},
        // The boxes of the workshop cubby and the study chest, on their furniture and in the view, as
        // their close-ups show them: the sliders once the fourth star is in, the keys and the slider
        // box open on its paper once the slider box is solved, the picture frame once the image box's door is open.
        {"sliderbox_small_progress", {entry(&MyVar::IconHitArr, 4)}},
        {"boxpad_small_progress", {isSet(&MyVar::DragDone)}},
        {"imagebox_small_progress", {entry(&MyVar::OpenArr, 4)}},
        {"hs21_progress", {entry(&MyVar::IconHitArr, 4)}, false, {},
         {{"keys", {isSet(&MyVar::DragDone)}},
          {"open", {isSet(&MyVar::DragDone)}, {{"paper", {entry(&MyVar::PaperTakeArr, 1)}}}}}},
        {"hs17_progress", {entry(&MyVar::OpenArr, 4)}},
        // The tower unit: the thread drawn on its nail board and the side doors open beside it, then
        // its cabinet open and lit.
        {"hs5_progress", {isSet(&MyVar::Line_Done)}, false, {},
         {{"doorways", {isSet(&MyVar::Line_Done)}}, {"cabinet", {entry(&MyVar::OpenArr, kTowerUnitSwitched)}}}},
        // The front door: its lock turned, the hatch open on the strip frame, each strip once placed.
        {"hotspot10", {entry(&MyVar::PaperHitArr, 6)}, false, {},
         {{"hatch", {entry(&MyVar::OpenArr, 9)}}, {"strip21", {entry(&MyVar::PaperHitArr, 1)}},
          {"strip22", {entry(&MyVar::PaperHitArr, 2)}}, {"strip27", {entry(&MyVar::PaperHitArr, 3)}},
          {"strip28", {entry(&MyVar::PaperHitArr, 4)}}, {"strip29", {entry(&MyVar::PaperHitArr, 5)}}}},
        // The colour lock's door and the pointer dial's door open apart.
        {"hotspot12", {isSet(&MyVar::ColorDone)}, false, {{"greenround", {taken(&MyVar::greenroundNum)}}},
         {{"dial", {isSet(&MyVar::BottleDone)}, {{"diamond1", {entry(&MyVar::DiamondTakeArr, 1)}}}}}},
        {"hotspot16", {isSet(&MyVar::MatchDone)}, false, {{"spanner", {taken(&MyVar::spannerNum)}}}},
        {"hotspot28", {isSet(&MyVar::CalculateDone)}, false, {{"remote2", {entry(&MyVar::RemoteTakeArr, 2)}}}},
        // The study mirror: the powder's numbers stay on the glass.
        {"hs15_glass", {}, false, {}, {{"clue", {isSet(&MyVar::spray_hitted)}}}},
        // The sitting-room shelf: the shape card bared once its lock is open, the icon tile until taken.
        {"hs14_shelf", {}, false, {}, {{"recess", {isSet(&MyVar::ShapeDone)}}}, {{"icon", {entry(&MyVar::IconTakeArr, 4)}}}},
        {"hs32_shelf", {}, false, {}, {}, {{"shadow", {taken(&MyVar::sprayNum)}}, {"spray", {taken(&MyVar::sprayNum)}}}},
    };
}

}  // namespace

const std::vector<OverviewPictureMember>& overviewPictureMembers() {
    static const std::vector<OverviewPictureMember> members = buildMembers();
    return members;
}

}  // namespace lv
