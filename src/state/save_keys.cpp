#include "state/save_keys.hpp"

#include <climits>
#include <type_traits>

#include "state/views.hpp"

namespace lv {

namespace {

using Json = nlohmann::json;

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang 14, the browser build's).
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Item tables keep 0 at index 0 but store it as the empty text, like the flag arrays.
Json itemTableJson(const ItemTable& t) {
    Json out = Json::array({""});
    for (std::size_t i = 1; i < t.size(); ++i) out.push_back(t[i]);
    return out;
}

// Flags are booleans in memory and the texts "true" / "false" in the store, after the unused "".
Json flagsJson(const FlagArr& flags) {
    Json out = Json::array({""});
    for (std::size_t i = 1; i < flags.size(); ++i) out.push_back(flags[i] ? "true" : "false");
    return out;
}

// Of the record's fields the item tables are lists of numbers and the flag arrays lists of texts.
template <class T>
Json recordJson(const T& field) {
    if constexpr (std::is_same_v<T, ItemTable>)
        return itemTableJson(field);
    else if constexpr (std::is_same_v<T, FlagArr>)
        return flagsJson(field);
    else
        return Json(field);
}

template <class T>
void assignRecord(T& field, const Json& v) {
    if constexpr (std::is_same_v<T, ItemTable>) {
        field = {0};
        for (std::size_t i = 1; i < v.size(); ++i) field.push_back(v[i].get<int>());
    } else if constexpr (std::is_same_v<T, FlagArr>) {
        field = {false};
        for (std::size_t i = 1; i < v.size(); ++i) field.push_back(v[i] == "true");
    } else {
        field = v.get<T>();
    }
}

SaveKey key(std::string name, KeyHome home, Json reset, Check check) {
    return SaveKey{std::move(name), 1, 0, std::move(home), std::move(reset), std::move(check)};
}

// The stored form has always held these, and the game never reads them: today's format still writes
// them, the next one drops them (its saves neither hold nor need them).
constexpr int kConstantsRetiredIn = 2;

SaveKey constant(std::string name, Json value) {
    SaveKey k = key(std::move(name), std::monostate{}, value, equals(value));
    k.retired = kConstantsRetiredIn;
    return k;
}

SaveKey recordInt(std::string name, int* p, int reset, long long lo, long long hi) {
    return key(std::move(name), RecordField(p), reset, intIn(lo, hi));
}

SaveKey recordBool(std::string name, bool* p) { return key(std::move(name), RecordField(p), false, isBoolean()); }

// A flag array of `count` flags, all "false" in a new game, after the unused "" at index 0.
SaveKey flags(std::string name, FlagArr* p, int count) {
    Json reset = Json::array({""});
    for (int i = 0; i < count; ++i) reset.push_back("false");
    return key(std::move(name), RecordField(p), reset, flagList(count));
}

// A constant item table: stored as it stands, must come back unchanged.
SaveKey items(std::string name, ItemTable* p, const ItemTable& table) {
    Json reset = itemTableJson(table);
    SaveKey k = key(std::move(name), RecordField(p), reset, equals(reset));
    k.listOfItems = true;
    return k;
}

// A field of the main object; a new game's object holds its reset value.
template <class T>
SaveKey mainField(std::string name, T AdsFields::*member, Check check) {
    return key(std::move(name), MainField(member), Json(AdsFields{}.*member), std::move(check));
}

// A field of the inventory; a new game's bar holds its reset value.
template <class T>
SaveKey barField(std::string name, T HeldItems::*member, Check check) {
    return key(std::move(name), BarField(member), Json(HeldItems{}.*member), std::move(check));
}

SaveKeys buildKeys() {
    const Json none = nullptr;
    const Json emptyList = Json::array();
    SaveKeys k;
    // Fields of the main object, in save order ("lastFrame" is the record's; before a view is
    // entered there is no game to save, so its reset value is no value a save may hold).
    k.push_back(constant("clueArr", Json::array({""})));
    k.push_back(recordInt("lastFrame", &liveRecord().lastFrame, 0, kFirstViewFrame, kEscapeFrame));
    k.push_back(mainField("timeCnt", &AdsFields::timeCnt, numberIn(0, 480)));
    k.push_back(constant("gameStatus", false));
    k.push_back(constant("bgSndObj", none));
    k.push_back(mainField("gid", &AdsFields::gid, intIn(INT_MIN, INT_MAX)));
    k.push_back(constant("cleartimer", none));
    k.push_back(constant("backArray", emptyList));
    k.push_back(constant("sizingMc", none));
    k.push_back(constant("dummyclip", none));
    k.push_back(mainField("min", &AdsFields::min, clockText()));
    k.push_back(mainField("sec", &AdsFields::sec, clockText()));
    k.push_back(constant("ksk", 0));
    k.push_back(constant("objectTaken", 0));
    k.push_back(mainField("timerunss", &AdsFields::timerunss, intIn(0, INT_MAX)));
    k.push_back(constant("subSoundObj", none));
    k.push_back(mainField("score", &AdsFields::score, intIn(0, INT_MAX)));
    k.push_back(constant("anothermov", none));
    k.push_back(barField("ans", &HeldItems::ans, intIn(0, kItems)));
    k.push_back(constant("pFrame", none));
    k.push_back(constant("gesec", 0));
    k.push_back(constant("puzzlearry", emptyList));
    k.push_back(constant("arr", emptyList));
    k.push_back(constant("sub", 0));
    k.push_back(constant("mm", 0));
    k.push_back(barField("array", &HeldItems::array, heldItems()));
    k.back().listOfItems = true;
    // The record: view and close-up state.
    k.push_back(recordInt("TopCount", &liveRecord().TopCount, 0, 0, kHotspots));
    k.push_back(constant("HitClip", false));
    k.push_back(constant("menu_clicked", false));
    k.push_back(recordInt("cframe", &liveRecord().cframe, 1, 1, kEscapeFrame));
    k.push_back(constant("bgf", 1));
    k.push_back(constant("DragClip", false));
    k.push_back(constant("panelFrame", 1));
    k.push_back(recordBool("downPressed", &liveRecord().downPressed));
    // Flag arrays, by the number of flags each holds, and the item tables.
    k.push_back(flags("FrmArr", &liveRecord().FrmArr, kHotspots));
    k.push_back(flags("RemoteTakeArr", &liveRecord().RemoteTakeArr, 2));
    k.push_back(flags("RemoteHitArr", &liveRecord().RemoteHitArr, 2));
    k.push_back(flags("SpannerHitArr", &liveRecord().SpannerHitArr, 2));
    k.push_back(flags("CutterTakeArr", &liveRecord().CutterTakeArr, 2));
    k.push_back(flags("ScrewdriverTakeArr", &liveRecord().ScrewdriverTakeArr, 2));
    k.push_back(flags("ScrewdriverHitArr", &liveRecord().ScrewdriverHitArr, 3));
    k.push_back(items("PaperArr", &liveRecord().PaperArr, {0, 21, 22, 27, 28, 29}));
    k.push_back(flags("PaperTakeArr", &liveRecord().PaperTakeArr, 5));
    k.push_back(flags("PaperHitArr", &liveRecord().PaperHitArr, 6));
    k.push_back(flags("CardTakeArr", &liveRecord().CardTakeArr, 1));
    k.push_back(items("DiamondArr", &liveRecord().DiamondArr, {0, 8, 10, 11, 12}));
    k.push_back(flags("DiamondTakeArr", &liveRecord().DiamondTakeArr, 4));
    k.push_back(flags("DiamondHitArr", &liveRecord().DiamondHitArr, 4));
    k.push_back(flags("DiamondFixArr", &liveRecord().DiamondFixArr, 3));
    k.push_back(items("CoinArr", &liveRecord().CoinArr, {0, 32, 33, 34}));
    k.push_back(flags("CoinTakeArr", &liveRecord().CoinTakeArr, 3));
    k.push_back(flags("CoinHitArr", &liveRecord().CoinHitArr, 3));
    k.push_back(flags("KeyTakeArr", &liveRecord().KeyTakeArr, 2));
    k.push_back(flags("KeyHitArr", &liveRecord().KeyHitArr, 2));
    k.push_back(flags("IconTakeArr", &liveRecord().IconTakeArr, 4));
    k.push_back(flags("IconHitArr", &liveRecord().IconHitArr, 4));
    k.push_back(flags("KnifeHitArr", &liveRecord().KnifeHitArr, 9));
    k.push_back(flags("OpenArr", &liveRecord().OpenArr, 10));
    k.push_back(flags("BoxOpenArr", &liveRecord().BoxOpenArr, 10));
    // Taken flags of single pickups.
    for (auto [name, p] : std::vector<std::pair<const char*, int*>>{
             {"spannerNum", &liveRecord().spannerNum}, {"keyholeNum", &liveRecord().keyholeNum}, {"nailNum", &liveRecord().nailNum},
             {"bowlNum", &liveRecord().bowlNum}, {"powder1Num", &liveRecord().powder1Num}, {"sprayNum", &liveRecord().sprayNum},
             {"bookNum", &liveRecord().bookNum}, {"slide1Num", &liveRecord().slide1Num}, {"rodNum", &liveRecord().rodNum},
             {"screwNum", &liveRecord().screwNum}, {"bottle1Num", &liveRecord().bottle1Num}, {"knobNum", &liveRecord().knobNum},
             {"tapNum", &liveRecord().tapNum}, {"knifeNum", &liveRecord().knifeNum}, {"colorfillerNum", &liveRecord().colorfillerNum},
             {"greenroundNum", &liveRecord().greenroundNum}})
        k.push_back(recordInt(name, p, 0, 0, 1));
    // Counters, with the most each can reach.
    for (auto [name, p, hi] : std::vector<std::tuple<const char*, int*, int>>{
             {"DiamondCount", &liveRecord().DiamondCount, kItems}, {"DiamondHitCount", &liveRecord().DiamondHitCount, 4},
             {"CoinTakeCount", &liveRecord().CoinTakeCount, 3}, {"KnifeHitCount", &liveRecord().KnifeHitCount, 9},
             {"IconCount", &liveRecord().IconCount, 4}, {"IconTakeCount", &liveRecord().IconTakeCount, 2},
             {"IconHitCount", &liveRecord().IconHitCount, 4}, {"PaperCount", &liveRecord().PaperCount, kItems},
             {"PaperHitCount", &liveRecord().PaperHitCount, 6}})
        k.push_back(recordInt(name, p, 0, 0, hi));
    // Clue, puzzle and use flags, then the return flag of the junction.
    for (auto [name, p] : std::vector<std::pair<const char*, bool*>>{
             {"ShapeClue", &liveRecord().ShapeClue}, {"ShapeDone", &liveRecord().ShapeDone}, {"BottleClue", &liveRecord().BottleClue},
             {"BottleDone", &liveRecord().BottleDone}, {"BoxNumberClue", &liveRecord().BoxNumberClue},
             {"BoxNumberDone", &liveRecord().BoxNumberDone}, {"DvdClue", &liveRecord().DvdClue}, {"DvdDone", &liveRecord().DvdDone},
             {"SprayClue", &liveRecord().SprayClue}, {"SprayDone", &liveRecord().SprayDone}, {"BookClue", &liveRecord().BookClue},
             {"BookDone", &liveRecord().BookDone}, {"CardClue", &liveRecord().CardClue}, {"CardDone", &liveRecord().CardDone},
             {"FlowerClue1", &liveRecord().FlowerClue1}, {"FlowerClue2", &liveRecord().FlowerClue2}, {"FlowerClue3", &liveRecord().FlowerClue3},
             {"FlowerDone", &liveRecord().FlowerDone}, {"BlackClue", &liveRecord().BlackClue}, {"BlackDone", &liveRecord().BlackDone},
             {"ColorClue", &liveRecord().ColorClue}, {"ColorDone", &liveRecord().ColorDone}, {"BallClue", &liveRecord().BallClue},
             {"BallDone", &liveRecord().BallDone}, {"MatchDone", &liveRecord().MatchDone}, {"Match_Done", &liveRecord().Match_Done},
             {"MatchShapeDone", &liveRecord().MatchShapeDone}, {"MoveDone", &liveRecord().MoveDone},
             {"DiamondFixDone", &liveRecord().DiamondFixDone}, {"DragDone", &liveRecord().DragDone},
             {"CalculateDone", &liveRecord().CalculateDone}, {"RotateDone", &liveRecord().RotateDone}, {"ImageDone", &liveRecord().ImageDone},
             {"SwapDone", &liveRecord().SwapDone}, {"Swap_Done", &liveRecord().Swap_Done}, {"LineDone", &liveRecord().LineDone},
             {"Line_Done", &liveRecord().Line_Done}, {"cutter1_hitted", &liveRecord().cutter1_hitted},
             {"keyhole_hitted", &liveRecord().keyhole_hitted}, {"bowl_hitted", &liveRecord().bowl_hitted},
             {"spray_hitted", &liveRecord().spray_hitted}, {"slide1_hitted", &liveRecord().slide1_hitted},
             {"rod_hitted", &liveRecord().rod_hitted}, {"screw_hitted", &liveRecord().screw_hitted},
             {"bottle1_hitted", &liveRecord().bottle1_hitted}, {"knob_hitted", &liveRecord().knob_hitted},
             {"tap_hitted", &liveRecord().tap_hitted}, {"colorfiller_hitted", &liveRecord().colorfiller_hitted},
             {"greenround_hitted", &liveRecord().greenround_hitted}, {"nail_hitted", &liveRecord().nail_hitted},
             {"NextbtnPressed", &liveRecord().NextbtnPressed}})
        k.push_back(recordBool(name, p));
    return k;
}

}  // namespace

const SaveKeys& saveKeys() {
    static const SaveKeys keys = buildKeys();
    return keys;
}

const SaveKey* findSaveKey(const std::string& name) {
    for (const SaveKey& k : saveKeys())
        if (k.key == name) return &k;
    return nullptr;
}

namespace {

// The value of `member` in `owner`, as JSON, and back.
template <class Field, class Owner>
Json memberJson(const Field& f, const Owner& owner) {
    return std::visit([&](auto member) { return Json(owner.*member); }, f);
}

template <class Field, class Owner>
void assignMember(const Field& f, const Json& v, Owner& owner) {
    std::visit([&](auto member) { owner.*member = v.get<std::decay_t<decltype(owner.*member)>>(); }, f);
}

}  // namespace

Json readKey(const SaveKey& k, const AdsFields& fields, const HeldItems& held) {
    return std::visit(Overloaded{
                          [&](std::monostate) { return k.reset; },
                          [](const RecordField& f) { return std::visit([](auto* p) { return recordJson(*p); }, f); },
                          [&](const MainField& f) { return memberJson(f, fields); },
                          [&](const BarField& f) { return memberJson(f, held); },
                      },
                      k.home);
}

void writeKey(const SaveKey& k, const Json& v, AdsFields& fields, HeldItems& held) {
    std::visit(Overloaded{
                   [](std::monostate) {},
                   [&](const RecordField& f) { std::visit([&](auto* p) { assignRecord(*p, v); }, f); },
                   [&](const MainField& f) { assignMember(f, v, fields); },
                   [&](const BarField& f) { assignMember(f, v, held); },
               },
               k.home);
}

void resetRecordFields(const SaveKeys& keys) {
    for (const SaveKey& k : keys)
        if (const auto* f = std::get_if<RecordField>(&k.home)) std::visit([&](auto* p) { assignRecord(*p, k.reset); }, *f);
}

}  // namespace lv
