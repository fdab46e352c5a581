/*
 * Builds the item table, which links each item to the clips that offer it, the record field its
 * taking sets and the clip it is spent on. Small builders fill the fields that rows have in
 * common: found() for a single pickup, made() for a combination, coin() and countedIcon() for
 * pickups that also raise a counter. The rows are built once, on the first call to items(), and
 * item() then finds them by position. Items refer to each other by number, so a changed number
 * must also be changed in the rows made from it.
 */
#include "puzzles/framework/catalogue_items.hpp"

#include "puzzles/framework/catalogue_rows.hpp"

namespace lv::catalogue {

namespace {

constexpr std::string_view kExitDoor = "Symbol111copy_332";
constexpr std::string_view kDiamondHolder = "ffhfhfcopy_62";
// Serves both ways in the table: items 25 and 26 are spent on this clip, and items 27 and 28 are
// picked up from it.
constexpr std::string_view kImageBox = "Symbol64_441";

// An item with one pickup, named after it.
Item found(int number, std::string_view shown, std::string_view name, std::string_view from, Fact taken,
           std::string_view goesTo, Spent spent = Spent::UsedUp, int uses = 1) {
    // `name` is used twice, as the item's name and as the child clip of its only pickup, so it
    // must match that clip. The null counter means that taking the item records the `taken` fact
    // alone, and {0, 0} marks it as not combined from others.
    return {number, shown, name, {{name, from, taken, nullptr}}, {0, 0}, goesTo, spent, uses};
}

// `a` and `b` are item numbers, and the result can itself be an ingredient: 3 and 4 make 5, then 2
// and 5 make 7. With no pickups, a made item has no taken fact of its own in this table.
Item made(int number, std::string_view shown, std::string_view name, int a, int b, std::string_view goesTo,
          Spent spent) {
    return {number, shown, name, {}, {a, b}, goesTo, spent, 1};
}

// `k` is both the coin's number and its entry in CoinTakeArr, and must be 1 to 3. Coin II, for
// instance, is item 33 with k = 2: clip coin2, entry 2.
Item coin(int number, std::string_view shown, int k) {
    // The empty name at 0 lets `k` index the array directly.
    static constexpr std::array<std::string_view, 4> kNames{"", "coin1", "coin2", "coin3"};
    Item i = found(number, shown, kNames[static_cast<std::size_t>(k)], "Symbol109copy_615",
                   entry(&MyVar::CoinTakeArr, k), "Symbol110_591");
    // found() leaves the counter null, so it is added here; hotspot 29 reads this count and needs
    // it to reach 3.
    i.pickups[0].countedIn = &MyVar::CoinTakeCount;
    return i;
}

// One item with four pickups, whose four uses match them. Only icon1 and icon2 name IconTakeCount;
// the other two are told apart by their own entries, which hotspots 33 (entry 3) and 14 (entry 4)
// test directly.
Item countedIcon() {
    return {40,
            "Star tile",
            "icon",
            {{"icon1", "Symbol123_593", entry(&MyVar::IconTakeArr, 1), &MyVar::IconTakeCount},
             {"icon2", "Symbol123_593", entry(&MyVar::IconTakeArr, 2), &MyVar::IconTakeCount},
             {"icon3", "Symbol70copy_632", entry(&MyVar::IconTakeArr, 3), nullptr},
             {"icon4", "Symbol11_395", entry(&MyVar::IconTakeArr, 4), nullptr}},
            {0, 0},
            "Symbol69copy_497",
            Spent::UsedUp,
            4};
}

// Keep the rows in number order without gaps, since item n is read from position n - 1. Rows that
// name no Spent or uses get UsedUp and one use; the flat screwdriver asks for 2 uses and the
// kitchen knife for 9.
std::vector<Item> buildItems() {
    return {
        found(1, "TV remote 1", "remote1", "Symbol51_314", entry(&MyVar::RemoteTakeArr, 1), "Symbol157_157"),
        found(2, "Spanner", "spanner", "Symbol60copy_409", taken(&MyVar::spannerNum), "Symbol50_100", Spent::Kept),
        found(3, "Red cutter arm", "cutter1", "Symbol50_100", entry(&MyVar::CutterTakeArr, 1), "", Spent::Combined),
        found(4, "Blue cutter arm", "cutter2", "Symbol61_433", entry(&MyVar::CutterTakeArr, 2), "", Spent::Combined),
        made(5, "Bolt cutter", "assembled cutter", 3, 4, "", Spent::Combined),
        found(6, "Keyhole plate", "keyhole", "Symbol55_352", taken(&MyVar::keyholeNum), "Symbol27_459"),
        made(7, "Cutter & spanner", "cutter and spanner", 2, 5, "Symbol55_352", Spent::UsedUp),
        found(8, "Red gem", "diamond1", "Symbol120_370", entry(&MyVar::DiamondTakeArr, 1), kDiamondHolder),
        found(9, "Iron nail", "nail", "sgsfgfg_88", taken(&MyVar::nailNum), "Symbol39_140"),
        found(10, "Blue gem", "diamond2", "Symbol45copy_556", entry(&MyVar::DiamondTakeArr, 2), kDiamondHolder),
        found(11, "Green gem", "diamond3", "Symbol90_389", entry(&MyVar::DiamondTakeArr, 3), kDiamondHolder),
        found(12, "Yellow gem", "diamond4", "Symbol51_314", entry(&MyVar::DiamondTakeArr, 4), kDiamondHolder),
        found(13, "Torn note", "paper1", "Symbol69copy_497", entry(&MyVar::PaperTakeArr, 1), "gsgsf_191",
              Spent::LeavesWhenRead),
        found(14, "Brass bowl", "bowl", "Symbol68_510", taken(&MyVar::bowlNum), "Symbol90_389"),
        found(15, "Brass key", "key1", "Symbol90_389", entry(&MyVar::KeyTakeArr, 1), "Symbol26_456"),
        found(16, "TV remote 2", "remote2", "Symbol48_599", entry(&MyVar::RemoteTakeArr, 2), "Symbol63_437"),
        found(17, "Flat screwdriver", "screwdriver1", "Symbol53_320", entry(&MyVar::ScrewdriverTakeArr, 1),
              "Symbol125_541", Spent::UsedUp, 2),
        found(18, "Powder packet", "powder1", "Symbol125_541", taken(&MyVar::powder1Num), "", Spent::Combined),
        found(19, "Spray bottle", "spray", "Symbol34copy_639", taken(&MyVar::sprayNum), "", Spent::Combined),
        made(20, "Powder spray", "powder spray", 18, 19, "Symbol13_406", Spent::UsedUp),
        found(21, "Leather book", "book", "Symbol98_585", taken(&MyVar::bookNum), kExitDoor),
        found(22, "Flower strip", "paper2", "Symbol98_585", entry(&MyVar::PaperTakeArr, 2), kExitDoor),
        found(23, "Photo slide", "slide1", "Symbol70copy_632", taken(&MyVar::slide1Num), "Symbol91_549"),
        found(24, "Cross screwdriver", "screwdriver2", "Symbol91_549", entry(&MyVar::ScrewdriverTakeArr, 2),
              "Symbol104_400"),
        found(25, "Hooked rod", "rod", "Symbol91_549", taken(&MyVar::rodNum), kImageBox),
        found(26, "Brass screw", "screw", "Symbol104_400", taken(&MyVar::screwNum), kImageBox),
        found(27, "Star card", "card1", kImageBox, entry(&MyVar::CardTakeArr, 1), kExitDoor),
        found(28, "Leaf strip", "paper3", kImageBox, entry(&MyVar::PaperTakeArr, 3), kExitDoor),
        found(29, "Sun strip", "paper4", "Symbol57_355", entry(&MyVar::PaperTakeArr, 4), kExitDoor),
        found(30, "Ink bottle", "bottle1", "Symbol106_604", taken(&MyVar::bottle1Num), "Symbol108_130"),
        found(31, "Drawer knob", "knob", "Symbol71_642", taken(&MyVar::knobNum), "Symbol109copy_615"),
        coin(32, "Coin I", 1),
        coin(33, "Coin II", 2),
        coin(34, "Coin III", 3),
        found(35, "Water tap", "tap", "Symbol110_591", taken(&MyVar::tapNum), "Symbol77_623"),
        found(36, "Iron key", "key2", "Symbol77_623", entry(&MyVar::KeyTakeArr, 2), "Symbol92_536"),
        found(37, "Kitchen knife", "knife", "Symbol92_536", taken(&MyVar::knifeNum), "Symbol112_106", Spent::UsedUp,
              9),
        found(38, "Paint tube", "colorfiller", "Symbol112_106", taken(&MyVar::colorfillerNum), "Symbol94_579"),
        found(39, "Green disc", "greenround", "Symbol148_366", taken(&MyVar::greenroundNum), "Symbol44copy_470"),
        countedIcon(),
        found(41, "Pencil strip", "paper5", "gsgsf_191", entry(&MyVar::PaperTakeArr, 5), kExitDoor),
    };
}

}  // namespace

const std::vector<Item>& items() {
    static const std::vector<Item> table = buildItems();
    return table;
}

// Returns null outside 1 to 41, so the 0 in a found item's madeFrom finds no item.
const Item* item(int number) {
    return rowNumbered(items(), number);
}

}  // namespace lv::catalogue
