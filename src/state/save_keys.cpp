#include "state/save_keys.hpp"

#include <climits>
#include <type_traits>

#include "state/overloaded.hpp"
#include "state/views.hpp"

namespace lv {

namespace {

using Json = nlohmann::json;

// Item tables keep 0 at index 0 but store it as the empty text, like the flag arrays.
Json itemTableJson(const ItemTable& t) {
    // The number at index 0 is not read at all: a table {0, 8, 10} becomes ["", 8, 10], so the
    // items keep their indexes.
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

SaveKey recordInt(std::string name, int MyVar::*p, int reset, long long lo, long long hi) {
    return key(std::move(name), RecordField{p}, reset, intIn(lo, hi));
}

SaveKey recordBool(std::string name, bool MyVar::*p) { return key(std::move(name), RecordField{p}, false, isBoolean()); }

// A flag array of `count` flags, all "false" in a new game, after the unused "" at index 0.
SaveKey flags(std::string name, FlagArr MyVar::*p, int count) {
    Json reset = Json::array({""});
    for (int i = 0; i < count; ++i) reset.push_back("false");
    return key(std::move(name), RecordField{p}, reset, flagList(count));
}

// A constant item table: stored as it stands, must come back unchanged.
SaveKey items(std::string name, ItemTable MyVar::*p, const ItemTable& table) {
    Json reset = itemTableJson(table);
    SaveKey k = key(std::move(name), RecordField{p}, reset, equals(reset));
    k.listOfItems = true;
    return k;
}

// A field of the main object; a new game's object holds its reset value.
template <class T>
SaveKey mainField(std::string name, T AdsFields::*member, Check check) {
    // The reset value is read from a freshly made AdsFields, so changing a default in that struct
    // changes it here too.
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
    k.push_back(recordInt("lastFrame", &MyVar::lastFrame, 0, kFirstViewFrame, kEscapeFrame));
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
    k.push_back(recordInt("TopCount", &MyVar::TopCount, 0, 0, kHotspots));
    k.push_back(constant("HitClip", false));
    k.push_back(constant("menu_clicked", false));
    k.push_back(recordInt("cframe", &MyVar::cframe, 1, 1, kEscapeFrame));
    k.push_back(constant("bgf", 1));
    k.push_back(constant("DragClip", false));
    k.push_back(constant("panelFrame", 1));
    k.push_back(recordBool("downPressed", &MyVar::downPressed));
    // Flag arrays, by the number of flags each holds, and the item tables.
    k.push_back(flags("FrmArr", &MyVar::FrmArr, kHotspots));
    k.push_back(flags("RemoteTakeArr", &MyVar::RemoteTakeArr, 2));
    k.push_back(flags("RemoteHitArr", &MyVar::RemoteHitArr, 2));
    k.push_back(flags("SpannerHitArr", &MyVar::SpannerHitArr, 2));
    k.push_back(flags("CutterTakeArr", &MyVar::CutterTakeArr, 2));
    k.push_back(flags("ScrewdriverTakeArr", &MyVar::ScrewdriverTakeArr, 2));
    k.push_back(flags("ScrewdriverHitArr", &MyVar::ScrewdriverHitArr, 3));
    k.push_back(items("PaperArr", &MyVar::PaperArr, kPaperItems));
    k.push_back(flags("PaperTakeArr", &MyVar::PaperTakeArr, 5));
    k.push_back(flags("PaperHitArr", &MyVar::PaperHitArr, 6));
    k.push_back(flags("CardTakeArr", &MyVar::CardTakeArr, 1));
    k.push_back(items("DiamondArr", &MyVar::DiamondArr, kDiamondItems));
    k.push_back(flags("DiamondTakeArr", &MyVar::DiamondTakeArr, 4));
    k.push_back(flags("DiamondHitArr", &MyVar::DiamondHitArr, 4));
    k.push_back(flags("DiamondFixArr", &MyVar::DiamondFixArr, 3));
    k.push_back(items("CoinArr", &MyVar::CoinArr, kCoinItems));
    k.push_back(flags("CoinTakeArr", &MyVar::CoinTakeArr, 3));
    k.push_back(flags("CoinHitArr", &MyVar::CoinHitArr, 3));
    k.push_back(flags("KeyTakeArr", &MyVar::KeyTakeArr, 2));
    k.push_back(flags("KeyHitArr", &MyVar::KeyHitArr, 2));
    k.push_back(flags("IconTakeArr", &MyVar::IconTakeArr, 4));
    k.push_back(flags("IconHitArr", &MyVar::IconHitArr, 4));
    k.push_back(flags("KnifeHitArr", &MyVar::KnifeHitArr, 9));
    k.push_back(flags("OpenArr", &MyVar::OpenArr, 10));
    k.push_back(flags("BoxOpenArr", &MyVar::BoxOpenArr, 10));
    // Taken flags of single pickups.
    for (auto [name, p] : std::vector<std::pair<const char*, int MyVar::*>>{
             {"spannerNum", &MyVar::spannerNum}, {"keyholeNum", &MyVar::keyholeNum}, {"nailNum", &MyVar::nailNum},
             {"bowlNum", &MyVar::bowlNum}, {"powder1Num", &MyVar::powder1Num}, {"sprayNum", &MyVar::sprayNum},
             {"bookNum", &MyVar::bookNum}, {"slide1Num", &MyVar::slide1Num}, {"rodNum", &MyVar::rodNum},
             {"screwNum", &MyVar::screwNum}, {"bottle1Num", &MyVar::bottle1Num}, {"knobNum", &MyVar::knobNum},
             {"tapNum", &MyVar::tapNum}, {"knifeNum", &MyVar::knifeNum}, {"colorfillerNum", &MyVar::colorfillerNum},
             {"greenroundNum", &MyVar::greenroundNum}})
        k.push_back(recordInt(name, p, 0, 0, 1));
    // Counters, with the most each can reach.
    for (auto [name, p, hi] : std::vector<std::tuple<const char*, int MyVar::*, int>>{
             {"DiamondCount", &MyVar::DiamondCount, kItems}, {"DiamondHitCount", &MyVar::DiamondHitCount, 4},
             {"CoinTakeCount", &MyVar::CoinTakeCount, 3}, {"KnifeHitCount", &MyVar::KnifeHitCount, 9},
             {"IconCount", &MyVar::IconCount, 4}, {"IconTakeCount", &MyVar::IconTakeCount, 2},
             {"IconHitCount", &MyVar::IconHitCount, 4}, {"PaperCount", &MyVar::PaperCount, kItems},
             {"PaperHitCount", &MyVar::PaperHitCount, 6}})
        k.push_back(recordInt(name, p, 0, 0, hi));
    // Clue, puzzle and use flags, then the return flag of the junction.
    for (auto [name, p] : std::vector<std::pair<const char*, bool MyVar::*>>{
             {"ShapeClue", &MyVar::ShapeClue}, {"ShapeDone", &MyVar::ShapeDone}, {"BottleClue", &MyVar::BottleClue},
             {"BottleDone", &MyVar::BottleDone}, {"BoxNumberClue", &MyVar::BoxNumberClue},
             {"BoxNumberDone", &MyVar::BoxNumberDone}, {"DvdClue", &MyVar::DvdClue}, {"DvdDone", &MyVar::DvdDone},
             {"SprayClue", &MyVar::SprayClue}, {"SprayDone", &MyVar::SprayDone}, {"BookClue", &MyVar::BookClue},
             {"BookDone", &MyVar::BookDone}, {"CardClue", &MyVar::CardClue}, {"CardDone", &MyVar::CardDone},
             {"FlowerClue1", &MyVar::FlowerClue1}, {"FlowerClue2", &MyVar::FlowerClue2}, {"FlowerClue3", &MyVar::FlowerClue3},
             {"FlowerDone", &MyVar::FlowerDone}, {"BlackClue", &MyVar::BlackClue}, {"BlackDone", &MyVar::BlackDone},
             {"ColorClue", &MyVar::ColorClue}, {"ColorDone", &MyVar::ColorDone}, {"BallClue", &MyVar::BallClue},
             {"BallDone", &MyVar::BallDone}, {"MatchDone", &MyVar::MatchDone}, {"Match_Done", &MyVar::Match_Done},
             {"MatchShapeDone", &MyVar::MatchShapeDone}, {"MoveDone", &MyVar::MoveDone},
             {"DiamondFixDone", &MyVar::DiamondFixDone}, {"DragDone", &MyVar::DragDone},
             {"CalculateDone", &MyVar::CalculateDone}, {"RotateDone", &MyVar::RotateDone}, {"ImageDone", &MyVar::ImageDone},
             {"SwapDone", &MyVar::SwapDone}, {"Swap_Done", &MyVar::Swap_Done}, {"LineDone", &MyVar::LineDone},
             {"Line_Done", &MyVar::Line_Done}, {"cutter1_hitted", &MyVar::cutter1_hitted},
             {"keyhole_hitted", &MyVar::keyhole_hitted}, {"bowl_hitted", &MyVar::bowl_hitted},
             {"spray_hitted", &MyVar::spray_hitted}, {"slide1_hitted", &MyVar::slide1_hitted},
             {"rod_hitted", &MyVar::rod_hitted}, {"screw_hitted", &MyVar::screw_hitted},
             {"bottle1_hitted", &MyVar::bottle1_hitted}, {"knob_hitted", &MyVar::knob_hitted},
             {"tap_hitted", &MyVar::tap_hitted}, {"colorfiller_hitted", &MyVar::colorfiller_hitted},
             {"greenround_hitted", &MyVar::greenround_hitted}, {"nail_hitted", &MyVar::nail_hitted},
             {"NextbtnPressed", &MyVar::NextbtnPressed}})
        k.push_back(recordBool(name, p));
    return k;
}

}  // namespace

const SaveKeys& saveKeys() {
    // Built on the first call and unchanged afterwards, so pointers to its entries stay valid
    // while the program runs.
    static const SaveKeys keys = buildKeys();
    return keys;
}

// Compares names exactly, from front to back, and gives null for an unknown one. The pointer leads
// into the shared table, so the caller does not own it.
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

// The value of a record field, as JSON, and back; only a named field is a key's home.
Json recordFieldJson(const RecordField& f, const MyVar& record) {
    return std::visit(Overloaded{
                          [](std::monostate) { return Json(); },
                          [&](auto member) { return recordJson(record.*member); },
                      },
                      f.member);
}

void assignRecordField(const RecordField& f, const Json& v, MyVar& record) {
    std::visit(Overloaded{
                   [](std::monostate) {},
                   [&](auto member) { assignRecord(record.*member, v); },
               },
               f.member);
}

}  // namespace

Json readKey(const SaveKey& k, const MyVar& record, const AdsFields& fields, const HeldItems& held) {
    return std::visit(Overloaded{
                          [&](std::monostate) { return k.reset; },
                          [&](const RecordField& f) { return recordFieldJson(f, record); },
                          [&](const MainField& f) { return memberJson(f, fields); },
                          [&](const BarField& f) { return memberJson(f, held); },
                      },
                      k.home);
}

void writeKey(const SaveKey& k, const Json& v, MyVar& record, AdsFields& fields, HeldItems& held) {
    std::visit(Overloaded{
                   [](std::monostate) {},
                   [&](const RecordField& f) { assignRecordField(f, v, record); },
                   [&](const MainField& f) { assignMember(f, v, fields); },
                   [&](const BarField& f) { assignMember(f, v, held); },
               },
               k.home);
}

void resetRecordFields(const SaveKeys& keys, MyVar& record) {
    for (const SaveKey& k : keys)
        if (const auto* f = std::get_if<RecordField>(&k.home)) assignRecordField(*f, k.reset, record);
}

}  // namespace lv
