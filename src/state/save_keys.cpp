#include "state/save_keys.hpp"

#include <climits>
#include <set>

#include "state/my_var.hpp"
#include "state/views.hpp"

namespace lv {

namespace {

using Json = nlohmann::json;
using Check = std::function<std::string(const Json&)>;

std::string ok() { return {}; }

bool isInt(const Json& v) { return v.is_number_integer(); }

Check intIn(long long lo, long long hi) {
    return [lo, hi](const Json& v) {
        if (!isInt(v)) return std::string("not an integer");
        long long n = v.get<long long>();
        if (n < lo || n > hi) return "outside " + std::to_string(lo) + ".." + std::to_string(hi);
        return ok();
    };
}

Check isBoolean() {
    return [](const Json& v) { return v.is_boolean() ? ok() : "not true or false"; };
}

Check equals(Json expected) {
    return [expected](const Json& v) { return v == expected ? ok() : "must be " + expected.dump(); };
}

// Everything stored under a record field that lives in MyVar or in the main object's fields.
template <class T>
SaveKey field(std::string key, std::function<T*(AdsFields&)> at, Check check) {
    SaveKey k;
    k.key = std::move(key);
    k.read = [at](const AdsFields& a) { return Json(*at(const_cast<AdsFields&>(a))); };
    k.check = std::move(check);
    k.write = [at](AdsFields& a, const Json& v) { *at(a) = v.get<T>(); };
    return k;
}

SaveKey myInt(std::string key, int* p, long long lo, long long hi) {
    return field<int>(std::move(key), [p](AdsFields&) { return p; }, intIn(lo, hi));
}

SaveKey myBool(std::string key, bool* p) {
    return field<bool>(std::move(key), [p](AdsFields&) { return p; }, isBoolean());
}

SaveKey flags(std::string key, FlagArr* p, std::size_t length) {
    Check check = [length](const Json& v) {
        if (!v.is_array() || v.size() != length) return "not a list of " + std::to_string(length) + " flags";
        if (v[0] != "") return std::string("entry 0 is not empty");
        for (std::size_t i = 1; i < v.size(); ++i)
            if (v[i] != "true" && v[i] != "false") return "entry " + std::to_string(i) + " is not \"true\" or \"false\"";
        return ok();
    };
    return field<FlagArr>(std::move(key), [p](AdsFields&) { return p; }, check);
}

// A constant item table: stored as it stands, must come back unchanged.
SaveKey items(std::string key, ItemTable* p) {
    SaveKey k;
    k.key = std::move(key);
    k.listOfItems = true;
    auto asJson = [p] {
        Json out = Json::array({""});
        for (std::size_t i = 1; i < p->size(); ++i) out.push_back((*p)[i]);
        return out;
    };
    k.read = [asJson](const AdsFields&) { return asJson(); };
    k.check = [asJson](const Json& v) { return v == asJson() ? ok() : "must be " + asJson().dump(); };
    k.write = [](AdsFields&, const Json&) {};
    return k;
}

// A key whose stored value never changes (and that no field holds).
SaveKey constant(std::string key, Json value) {
    SaveKey k;
    k.key = std::move(key);
    k.read = [value](const AdsFields&) { return value; };
    k.check = equals(value);
    k.write = [](AdsFields&, const Json&) {};
    return k;
}

template <class T>
SaveKey adsField(std::string key, T AdsFields::*member, Check check) {
    return field<T>(std::move(key), [member](AdsFields& a) { return &(a.*member); }, std::move(check));
}

SaveKey heldItems() {
    SaveKey k = adsField<std::vector<int>>("array", &AdsFields::array, [](const Json& v) {
        if (!v.is_array() || v.size() > static_cast<std::size_t>(kItems)) return std::string("not a list of items");
        std::set<long long> seen;
        for (const Json& e : v) {
            if (!isInt(e) || e.get<long long>() < 1 || e.get<long long>() > kItems)
                return std::string("holds something that is not an item number 1..41");
            if (!seen.insert(e.get<long long>()).second) return "holds item " + e.dump() + " twice";
        }
        return ok();
    });
    k.listOfItems = true;
    return k;
}

Check clockText() {
    return [](const Json& v) {
        if (!v.is_string()) return std::string("not a text");
        const std::string s = v.get<std::string>();
        // Minutes have no upper bound; ten digits hold every int of seconds played.
        if (s.empty() || s.size() > 10) return std::string("not a clock text");
        for (char c : s)
            if (c < '0' || c > '9') return std::string("not a clock text");
        return ok();
    };
}

Check number(double lo, double hi) {
    return [lo, hi](const Json& v) {
        if (!v.is_number()) return std::string("not a number");
        double d = v.get<double>();
        if (!(d >= lo && d <= hi)) return std::string("out of range");
        return ok();
    };
}

std::vector<SaveKey> buildKeys() {
    using M = MyVar;
    const Json none = nullptr;
    const Json emptyList = Json::array();
    std::vector<SaveKey> k;
    // Fields of the main object, in save order ("lastFrame" is the record's).
    k.push_back(constant("clueArr", Json::array({""})));
    k.push_back(myInt("lastFrame", &M::lastFrame, kFirstViewFrame, kEscapeFrame));
    k.push_back(adsField<double>("timeCnt", &AdsFields::timeCnt, number(0, 480)));
    k.push_back(constant("gameStatus", false));
    k.push_back(constant("bgSndObj", none));
    k.push_back(adsField<int>("gid", &AdsFields::gid, intIn(INT_MIN, INT_MAX)));
    k.push_back(constant("cleartimer", none));
    k.push_back(constant("backArray", emptyList));
    k.push_back(constant("sizingMc", none));
    k.push_back(constant("dummyclip", none));
    k.push_back(adsField<std::string>("min", &AdsFields::min, clockText()));
    k.push_back(adsField<std::string>("sec", &AdsFields::sec, clockText()));
    k.push_back(constant("ksk", 0));
    k.push_back(constant("objectTaken", 0));
    k.push_back(adsField<int>("timerunss", &AdsFields::timerunss, intIn(0, INT_MAX)));
    k.push_back(constant("subSoundObj", none));
    k.push_back(adsField<int>("score", &AdsFields::score, intIn(0, INT_MAX)));
    k.push_back(constant("anothermov", none));
    k.push_back(adsField<int>("ans", &AdsFields::ans, intIn(0, kItems)));
    k.push_back(constant("pFrame", none));
    k.push_back(constant("gesec", 0));
    k.push_back(constant("puzzlearry", emptyList));
    k.push_back(constant("arr", emptyList));
    k.push_back(constant("sub", 0));
    k.push_back(constant("mm", 0));
    k.push_back(heldItems());
    // The record: view and close-up state.
    k.push_back(myInt("TopCount", &M::TopCount, 0, kHotspots));
    k.push_back(constant("HitClip", false));
    k.push_back(constant("menu_clicked", false));
    k.push_back(myInt("cframe", &M::cframe, 1, kEscapeFrame));
    k.push_back(constant("bgf", 1));
    k.push_back(constant("DragClip", false));
    k.push_back(constant("panelFrame", 1));
    k.push_back(myBool("downPressed", &M::downPressed));
    // Flag arrays and item tables.
    k.push_back(flags("FrmArr", &M::FrmArr, 34));
    k.push_back(flags("RemoteTakeArr", &M::RemoteTakeArr, 3));
    k.push_back(flags("RemoteHitArr", &M::RemoteHitArr, 3));
    k.push_back(flags("SpannerHitArr", &M::SpannerHitArr, 3));
    k.push_back(flags("CutterTakeArr", &M::CutterTakeArr, 3));
    k.push_back(flags("ScrewdriverTakeArr", &M::ScrewdriverTakeArr, 3));
    k.push_back(flags("ScrewdriverHitArr", &M::ScrewdriverHitArr, 4));
    k.push_back(items("PaperArr", &M::PaperArr));
    k.push_back(flags("PaperTakeArr", &M::PaperTakeArr, 6));
    k.push_back(flags("PaperHitArr", &M::PaperHitArr, 7));
    k.push_back(flags("CardTakeArr", &M::CardTakeArr, 2));
    k.push_back(items("DiamondArr", &M::DiamondArr));
    k.push_back(flags("DiamondTakeArr", &M::DiamondTakeArr, 5));
    k.push_back(flags("DiamondHitArr", &M::DiamondHitArr, 5));
    k.push_back(flags("DiamondFixArr", &M::DiamondFixArr, 4));
    k.push_back(items("CoinArr", &M::CoinArr));
    k.push_back(flags("CoinTakeArr", &M::CoinTakeArr, 4));
    k.push_back(flags("CoinHitArr", &M::CoinHitArr, 4));
    k.push_back(flags("KeyTakeArr", &M::KeyTakeArr, 3));
    k.push_back(flags("KeyHitArr", &M::KeyHitArr, 3));
    k.push_back(flags("IconTakeArr", &M::IconTakeArr, 5));
    k.push_back(flags("IconHitArr", &M::IconHitArr, 5));
    k.push_back(flags("KnifeHitArr", &M::KnifeHitArr, 10));
    k.push_back(flags("OpenArr", &M::OpenArr, 11));
    k.push_back(flags("BoxOpenArr", &M::BoxOpenArr, 11));
    // Taken flags of single pickups.
    for (auto [name, p] : std::vector<std::pair<const char*, int*>>{
             {"spannerNum", &M::spannerNum}, {"keyholeNum", &M::keyholeNum}, {"nailNum", &M::nailNum},
             {"bowlNum", &M::bowlNum}, {"powder1Num", &M::powder1Num}, {"sprayNum", &M::sprayNum},
             {"bookNum", &M::bookNum}, {"slide1Num", &M::slide1Num}, {"rodNum", &M::rodNum},
             {"screwNum", &M::screwNum}, {"bottle1Num", &M::bottle1Num}, {"knobNum", &M::knobNum},
             {"tapNum", &M::tapNum}, {"knifeNum", &M::knifeNum}, {"colorfillerNum", &M::colorfillerNum},
             {"greenroundNum", &M::greenroundNum}})
        k.push_back(myInt(name, p, 0, 1));
    // Counters, with the most each can reach.
    for (auto [name, p, hi] : std::vector<std::tuple<const char*, int*, int>>{
             {"DiamondCount", &M::DiamondCount, kItems}, {"DiamondHitCount", &M::DiamondHitCount, 4},
             {"CoinTakeCount", &M::CoinTakeCount, 3}, {"KnifeHitCount", &M::KnifeHitCount, 9},
             {"IconCount", &M::IconCount, 4}, {"IconTakeCount", &M::IconTakeCount, 2},
             {"IconHitCount", &M::IconHitCount, 4}, {"PaperCount", &M::PaperCount, kItems},
             {"PaperHitCount", &M::PaperHitCount, 6}})
        k.push_back(myInt(name, p, 0, hi));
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
        k.push_back(myBool(name, p));
    return k;
}

}  // namespace

const std::vector<SaveKey>& saveKeys() {
    static const std::vector<SaveKey> keys = buildKeys();
    return keys;
}

const SaveKey* findSaveKey(const std::string& key) {
    for (const SaveKey& k : saveKeys())
        if (k.key == key) return &k;
    return nullptr;
}

std::string checkTogether(const nlohmann::json& values) {
    const int top = values.value("TopCount", 0);
    const int last = values.value("lastFrame", 0);
    const int cframe = values.value("cframe", 0);
    // The escape screen keeps the close-up its game was in, but never shows it again.
    const bool escaped = last == kEscapeFrame;
    if (values.value("downPressed", false)) {
        // The down arrow goes back to cframe: anything but the open close-up's own view would
        // send it to the boot frame or the title and start the game over.
        if (!escaped && cframe != last)
            return "an open close-up returns to frame " + std::to_string(cframe) + ", not to its view " +
                   std::to_string(last);
        const ViewInfo* view = viewAtFrame(cframe);
        if (!view || !opensAsCloseUp(*view, top))
            return "TopCount " + std::to_string(top) + " is no close-up of the view at frame " + std::to_string(cframe);
        return ok();
    }
    if (top == 0 || escaped) return ok();
    const ViewInfo* view = viewAtFrame(last);
    if (!view || top < view->firstHotspot || top > view->lastHotspot)
        return "TopCount " + std::to_string(top) + " is no hotspot of the stored view";
    return ok();
}

}  // namespace lv
