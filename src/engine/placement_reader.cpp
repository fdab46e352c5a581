/*
 * Turns one JSON object into a Placement, or into reasons why it can't be one. A reader made for a
 * single call checks the kind and the keys, then fills in a Placement field by field, so absent
 * keys keep their defaults. Apart from a value that isn't an object, a problem doesn't stop the
 * reading, so one pass can report several. The reasons list is the caller's and may already hold
 * entries.
 */
#include "engine/placement_reader.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/art_report.hpp"

namespace lv {
namespace {

using nlohmann::json;

// A new key must be added here, with the count raised, as well as read below; otherwise it is
// reported as unknown.
constexpr std::array<std::string_view, 13> kPlacementKeys = {
    "span", "symbol", "picture", "text", "name", "mask", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible"};
constexpr std::array<std::string_view, 5> kTextKeys = {"font", "size", "color", "align", "width"};

template <size_t N>
bool among(const std::array<std::string_view, N>& set, std::string_view key) {
    return std::find(set.begin(), set.end(), key) != set.end();
}

std::optional<unsigned> parseColor(const std::string& s) {
    // Length and digits are checked first, so stoul can neither throw nor accept a sign or spaces;
    // "#ff8000" gives 0xff8000.
    if (s.size() != 7 || s[0] != '#' ||
        !std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return static_cast<unsigned>(std::stoul(s.substr(1), nullptr, 16));
}

// Holds references to the JSON and the reasons, so both must outlive it.
class PlacementReader {
public:
    PlacementReader(const json& j, int frames, std::string where, std::vector<std::string>& reasons)
        : j_(j), where_(std::move(where)), reasons_(reasons), frames_(frames) {
        // Without a "span" the placement covers the whole timeline.
        p_.firstFrame = 1;
        p_.lastFrame = frames;
    }

    std::optional<Placement> read() {
        // Only growth past this count fails the placement, so reasons left by earlier ones don't
        // reject it.
        size_t before = reasons_.size();
        if (!j_.is_object()) {
            fail("a placement must be an object");
            return std::nullopt;
        }
        // Presence counts, not type: a "text" that is a number is still the chosen kind, and
        // readString reports its type.
        int kinds = int(j_.contains("symbol")) + int(j_.contains("picture")) + int(j_.contains("text"));
        if (kinds != 1) fail("needs exactly one of \"symbol\", \"picture\" or \"text\"");
        bool isText = j_.contains("text");
        for (const auto& item : j_.items()) {
            if (among(kTextKeys, item.key())) {
                if (!isText) fail(inQuotes(item.key()) + " applies only to text");
            } else if (!among(kPlacementKeys, item.key())) {
                fail("unknown key " + inQuotes(item.key()));
            }
        }
        readSpan();
        if (readString("symbol", &p_.symbol) && p_.symbol.empty()) fail("symbol must name a symbol");
        if (readString("picture", &p_.picture) && p_.picture.empty()) fail("picture must name a picture");
        if (isText) {
            std::string text;
            readString("text", &text);
            // An empty text is accepted, unlike an empty symbol or picture.
            p_.text = text;
        }
        readString("name", &p_.name);
        readString("mask", &p_.mask);
        readNumber("x", &p_.x);
        readNumber("y", &p_.y);
        readNumber("scaleX", &p_.scaleX);
        readNumber("scaleY", &p_.scaleY);
        readNumber("rotation", &p_.rotation);
        if (readNumber("alpha", &p_.alpha) && (p_.alpha < 0 || p_.alpha > 1)) fail("alpha must be within 0..1");
        if (j_.contains("visible")) {
            if (j_["visible"].is_boolean()) p_.visible = j_["visible"].get<bool>();
            else fail("visible must be true or false");
        }
        if (isText) readTextStyle();
        if (reasons_.size() != before) return std::nullopt;
        return p_;
    }

private:
    void fail(const std::string& reason) { reasons_.push_back(where_ + ": " + reason); }

    // True only when the key is there and holds a string, so the callers' checks run on values
    // really read. Otherwise out is left alone and keeps its default.
    bool readString(const char* key, std::string* out) {
        if (!j_.contains(key)) return false;
        if (!j_[key].is_string()) {
            fail(std::string(key) + " must be a string");
            return false;
        }
        *out = j_[key].get<std::string>();
        return true;
    }

    bool readNumber(const char* key, double* out) {
        // The const operator[] of the JSON library needs an existing key, so contains() has to
        // come first.
        if (!j_.contains(key)) return false;
        if (!j_[key].is_number()) {
            fail(std::string(key) + " must be a number");
            return false;
        }
        *out = j_[key].get<double>();
        return true;
    }

    void readSpan() {
        if (!j_.contains("span")) return;
        const json& span = j_["span"];
        if (!span.is_array() || span.size() != 2 || !span[0].is_number_integer() || !span[1].is_number_integer()) {
            fail("span must be [first, last] frame numbers");
            return;
        }
        // Read as long long so that a number such as 3000000000 is compared and shown as written;
        // the narrowing to int happens only once the span is known to fit the timeline.
        long long first = span[0].get<long long>(), last = span[1].get<long long>();
        std::string shown = "span [" + std::to_string(first) + ", " + std::to_string(last) + "]";
        // With 10 frames, [5, 3] ends before it starts, while [0, 4] and [8, 11] are outside; [1,
        // 10] is the widest span allowed.
        if (first > last) {
            fail(shown + " ends before it starts");
        } else if (first < 1 || last > frames_) {
            fail(shown + " is outside frames 1.." + std::to_string(frames_));
        } else {
            p_.firstFrame = int(first);
            p_.lastFrame = int(last);
        }
    }

    void readTextStyle() {
        TextStyle& style = p_.textStyle;
        // Values are stored before they are checked. A bad one doesn't get out, as the reason it
        // adds makes read() return nothing.
        if (readString("font", &style.font) && style.font != "body" && style.font != "title")
            fail("font must be \"body\" or \"title\"");
        if (readNumber("size", &style.size) && style.size <= 0) fail("size must be above 0");
        std::string color;
        if (readString("color", &color)) {
            std::optional<unsigned> rgb = parseColor(color);
            if (rgb) style.color = *rgb;
            else fail("color " + inQuotes(color) + " is not #rrggbb");
        }
        if (readString("align", &style.align) && style.align != "left" && style.align != "center" &&
            style.align != "right")
            fail("align must be \"left\", \"center\" or \"right\"");
        // 0 is allowed: the estimate in Stage::measureText then takes the text's own width as the
        // box.
        if (readNumber("width", &style.width) && style.width < 0) fail("width must not be negative");
    }

    const json& j_;
    std::string where_;
    std::vector<std::string>& reasons_;
    int frames_;
    Placement p_;
};

}  // namespace

std::optional<Placement> readPlacement(const json& j, int frames, const std::string& where,
                                       std::vector<std::string>& reasons) {
    return PlacementReader(j, frames, where, reasons).read();
}

}  // namespace lv
