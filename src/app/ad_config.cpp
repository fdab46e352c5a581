/*
 * Checks the parsed ads section entry by entry and carries its values into a SimulatedAdConfig.
 * readAdConfig works on a copy of the caller's config and hands each entry to readKey, which picks
 * a reader by name: own readers for the fill, the failure reason and the seed, and one shared
 * reader driven by kRanges for the plain numbers. The first bad entry ends the walk with its
 * reason in *why and leaves *out untouched. Settings the section doesn't name keep the values the
 * caller passed in.
 */
#include "app/ad_config.hpp"

#include <algorithm>
#include <array>

namespace lv {
namespace {

constexpr std::size_t kMaxReasonLength = 80;

// One numeric setting: its key, its bounds, both allowed, and the member it fills. The member
// pointer lets readRange serve every row, so a new number needs a row here and no new reader.
struct Range {
    const char* key;
    double lo, hi;
    double SimulatedAdConfig::*field;
};

// The size must equal the number of rows: a spare entry would have a null key, which readKey would
// then compare with.
constexpr std::array<Range, 5> kRanges{{
    {"fillRate", 0, 1, &SimulatedAdConfig::fillRate},
    {"latencyMs", 0, 60000, &SimulatedAdConfig::latencyMs},
    {"interstitialCloseMs", 0, 60000, &SimulatedAdConfig::interstitialCloseMs},
    {"interstitialAutoCloseMs", 500, 120000, &SimulatedAdConfig::interstitialAutoCloseMs},
    {"rewardedMs", 1000, 120000, &SimulatedAdConfig::rewardedMs},
}};

struct FillName {
    const char* name;
    AdFill fill;
};

constexpr FillName kFills[] = {{"always", AdFill::Always}, {"never", AdFill::Never}, {"random", AdFill::Random}};

// to_string gives six decimals, so 60000 becomes "60000.000000", then "60000.", then "60000". The
// point stops the trimming before it reaches the zeros of the whole part.
std::string number(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

bool readFill(const nlohmann::json& value, SimulatedAdConfig* out, std::string* why) {
    if (value.is_string())
        for (const FillName& f : kFills)
            if (value.get<std::string>() == f.name) {
                out->fill = f.fill;
                return true;
            }
    *why = "ads.fill must be \"always\", \"never\" or \"random\"";
    return false;
}

bool readReason(const nlohmann::json& value, SimulatedAdConfig* out, std::string* why) {
    // A value that isn't text becomes an empty string and is refused by the same test as an empty
    // reason.
    const std::string reason = value.is_string() ? value.get<std::string>() : std::string();
    // The cast matters where char is signed: the bytes of accented letters in UTF-8 would be
    // negative there and count as control characters.
    const bool printable = !reason.empty() && reason.size() <= kMaxReasonLength &&
                           std::none_of(reason.begin(), reason.end(),
                                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    if (!printable) {
        *why = "ads.failureReason must be text of 1 to " + std::to_string(kMaxReasonLength) +
               " characters without control characters";
        return false;
    }
    out->failureReason = reason;
    return true;
}

bool readSeed(const nlohmann::json& value, SimulatedAdConfig* out, std::string* why) {
    // In parsed JSON only whole numbers without a sign or a decimal point are unsigned: 5 passes,
    // while -1 and 5.0 are refused. The type test comes first because get would throw on text.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > 4294967295ULL) {
        *why = "ads.seed must be a whole number from 0 to 4294967295";
        return false;
    }
    out->seed = value.get<std::uint64_t>();
    return true;
}

bool readRange(const Range& r, const nlohmann::json& value, SimulatedAdConfig* out, std::string* why) {
    if (!value.is_number() || value.get<double>() < r.lo || value.get<double>() > r.hi) {
        *why = std::string("ads.") + r.key + " must be a number from " + number(r.lo) + " to " + number(r.hi);
        return false;
    }
    out->*r.field = value.get<double>();
    return true;
}

// An unknown key is an error rather than ignored, so a misspelt setting is reported instead of
// silently keeping its default.
bool readKey(const std::string& key, const nlohmann::json& value, SimulatedAdConfig* out, std::string* why) {
    if (key == "fill") return readFill(value, out, why);
    if (key == "failureReason") return readReason(value, out, why);
    if (key == "seed") return readSeed(value, out, why);
    for (const Range& r : kRanges)
        if (key == r.key) return readRange(r, value, out, why);
    *why = "ads." + key + " is not a setting";
    return false;
}

}  // namespace

bool readAdConfig(const nlohmann::json& section, SimulatedAdConfig* out, std::string* why) {
    // Needed before the walk: items() also accepts an array and would present its positions as
    // keys, such as "0".
    if (!section.is_object()) {
        *why = "ads must be an object";
        return false;
    }
    SimulatedAdConfig c = *out;
    for (const auto& [key, value] : section.items())
        if (!readKey(key, value, &c, why)) return false;
    *out = c;
    return true;
}

}  // namespace lv
