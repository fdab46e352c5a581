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
    using M = MyVar;
    const Json none = nullptr;
    const Json emptyList = Json::array();
    SaveKeys k;
    // Fields of the main object, in save order ("lastFrame" is the record's; before a view is
    // entered there is no game to save, so its reset value is no value a save may hold).
    k.push_back(constant("clueArr", Json::array({""})));
    k.push_back(recordInt("lastFrame", &M::lastFrame, 0, kFirstViewFrame, kEscapeFrame));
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
    k.push_back(recordInt("TopCount", &M::TopCount, 0, 0, kHotspots));
    k.push_back(constant("HitClip", false));
    k.push_back(constant("menu_clicked", false));
    k.push_back(recordInt("cframe", &M::cframe, 1, 1, kEscapeFrame));
    k.push_back(constant("bgf", 1));
    k.push_back(constant("DragClip", false));
    k.push_back(constant("panelFrame", 1));
    k.push_back(recordBool("downPressed", &M::downPressed));
    // Flag arrays, by the number of flags each holds, and the item tables.
    k.push_back(flags("FrmArr", &M::FrmArr, kHotspots));
    k.push_back(flags("RemoteTakeArr", &M::RemoteTakeArr, 2));
    k.push_back(flags("RemoteHitArr", &M::RemoteHitArr, 2));
    k.push_back(flags("SpannerHitArr", &M::SpannerHitArr, 2));
    k.push_back(flags("CutterTakeArr", &M::CutterTakeArr, 2));
    k.push_back(flags("ScrewdriverTakeArr", &M::ScrewdriverTakeArr, 2));
    k.push_back(flags("ScrewdriverHitArr", &M::ScrewdriverHitArr, 3));
    k.push_back(items("PaperArr", &M::PaperArr, {0, 21, 22, 27, 28, 29}));
    k.push_back(flags("PaperTakeArr", &M::PaperTakeArr, 5));
    k.push_back(flags("PaperHitArr", &M::PaperHitArr, 6));
    k.push_back(flags("CardTakeArr", &M::CardTakeArr, 1));
    k.push_back(items("DiamondArr", &M::DiamondArr, {0, 8, 10, 11, 12}));
    k.push_back(flags("DiamondTakeArr", &M::DiamondTakeArr, 4));
    k.push_back(flags("DiamondHitArr", &M::DiamondHitArr, 4));
    k.push_back(flags("DiamondFixArr", &M::DiamondFixArr, 3));
    k.push_back(items("CoinArr", &M::CoinArr, {0, 32, 33, 34}));
    k.push_back(flags("CoinTakeArr", &M::CoinTakeArr, 3));
    k.push_back(flags("CoinHitArr", &M::CoinHitArr, 3));
    k.push_back(flags("KeyTakeArr", &M::KeyTakeArr, 2));
    k.push_back(flags("KeyHitArr", &M::KeyHitArr, 2));
    k.push_back(flags("IconTakeArr", &M::IconTakeArr, 4));
    k.push_back(flags("IconHitArr", &M::IconHitArr, 4));
    k.push_back(flags("KnifeHitArr", &M::KnifeHitArr, 9));
    k.push_back(flags("OpenArr", &M::OpenArr, 10));
    k.push_back(flags("BoxOpenArr", &M::BoxOpenArr, 10));
    // Taken flags of single pickups.
    for (auto [name, p] : std::vector<std::pair<const char*, int*>>{
             {"spannerNum", &M::spannerNum}, {"keyholeNum", &M::keyholeNum}, {"nailNum", &M::nailNum},
             {"bowlNum", &M::bowlNum}, {"powder1Num", &M::powder1Num}, {"sprayNum", &M::sprayNum},
             {"bookNum", &M::bookNum}, {"slide1Num", &M::slide1Num}, {"rodNum", &M::rodNum},
             {"screwNum", &M::screwNum}, {"bottle1Num", &M::bottle1Num}, {"knobNum", &M::knobNum},
             {"tapNum", &M::tapNum}, {"knifeNum", &M::knifeNum}, {"colorfillerNum", &M::colorfillerNum},
             {"greenroundNum", &M::greenroundNum}})
        k.push_back(recordInt(name, p, 0, 0, 1));
    // Counters, with the most each can reach.
    for (auto [name, p, hi] : std::vector<std::tuple<const char*, int*, int>>{
             {"DiamondCount", &M::DiamondCount, kItems}, {"DiamondHitCount", &M::DiamondHitCount, 4},
             {"CoinTakeCount", &M::CoinTakeCount, 3}, {"KnifeHitCount", &M::KnifeHitCount, 9},
             {"IconCount", &M::IconCount, 4}, {"IconTakeCount", &M::IconTakeCount, 2},
             {"IconHitCount", &M::IconHitCount, 4}, {"PaperCount", &M::PaperCount, kItems},
             {"PaperHitCount", &M::PaperHitCount, 6}})
        k.push_back(recordInt(name, p, 0, 0, hi));
    // Clue, puzzle and use flags, then the return flag of the junction.
    for (auto [name, p] : std::vector<std::pair<const char*, bool*>>{
             {"ShapeClue", &M::ShapeClue}, {"ShapeDone", &M::ShapeDone}, {"BottleClue", &M::BottleClue},
             {"BottleDone", &M::BottleDone}, {"BoxNumberClue", &M::BoxNumberClue},
             {"BoxNumberDone", &M::BoxNumberDone}, {"DvdClue", &M::DvdClue}, {"DvdDone", &M::DvdDone},
             {"SprayClue", &M::SprayClue}, {"SprayDone", &M::SprayDone}, {"BookClue", &M::BookClue},
             {"BookDone", &M::BookDone}, {"CardClue", &M::CardClue}, {"CardDone", &M::CardDone},
             {"FlowerClue1", &M::FlowerClue1}, {"FlowerClue2", &M::FlowerClue2}, {"FlowerClue3", &M::FlowerClue3},
             {"FlowerDone", &M::FlowerDone}, {"BlackClue", &M::BlackClue}, {"BlackDone", &M::BlackDone},
             {"ColorClue", &M::ColorClue}, {"ColorDone", &M::ColorDone}, {"BallClue", &M::BallClue},
             {"BallDone", &M::BallDone}, {"MatchDone", &M::MatchDone}, {"Match_Done", &M::Match_Done},
             {"MatchShapeDone", &M::MatchShapeDone}, {"MoveDone", &M::MoveDone},
             {"DiamondFixDone", &M::DiamondFixDone}, {"DragDone", &M::DragDone},
             {"CalculateDone", &M::CalculateDone}, {"RotateDone", &M::RotateDone}, {"ImageDone", &M::ImageDone},
             {"SwapDone", &M::SwapDone}, {"Swap_Done", &M::Swap_Done}, {"LineDone", &M::LineDone},
             {"Line_Done", &M::Line_Done}, {"cutter1_hitted", &M::cutter1_hitted},
             {"keyhole_hitted", &M::keyhole_hitted}, {"bowl_hitted", &M::bowl_hitted},
             {"spray_hitted", &M::spray_hitted}, {"slide1_hitted", &M::slide1_hitted},
             {"rod_hitted", &M::rod_hitted}, {"screw_hitted", &M::screw_hitted},
             {"bottle1_hitted", &M::bottle1_hitted}, {"knob_hitted", &M::knob_hitted},
             {"tap_hitted", &M::tap_hitted}, {"colorfiller_hitted", &M::colorfiller_hitted},
             {"greenround_hitted", &M::greenround_hitted}, {"nail_hitted", &M::nail_hitted},
             {"NextbtnPressed", &M::NextbtnPressed}})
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
