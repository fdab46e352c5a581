/*
 * Builds the game's settings from defaults and an optional JSON file. loadConfig fills in the
 * default pages, readConfigObject turns the file into one object, and readSettings passes each key
 * through readSetting, which looks it up in the tables of units and sections. A new text setting
 * therefore needs only a table row and its field in Config. The first failure stops the load, and
 * its reason travels back up through the why pointers until loadConfig puts the file name in
 * front.
 */
#include "app/config.hpp"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "app/ad_config.hpp"
#include "app/page_address.hpp"
#include "engine/json_text.hpp"
#include "platform/bounded_file.hpp"

namespace lv {
namespace {

constexpr std::size_t kMaxConfigBytes = 64 * 1024;  // a few hundred bytes of settings; more is a wrong file
constexpr int kMaxConfigDepth = 2;  // the top object, then "pages" or "ads"

// The settings file as one JSON object; false with the reason otherwise.
bool readConfigObject(const std::string& file, nlohmann::json* out, std::string* why) {
    std::string text;
    switch (readBoundedFile(file, kMaxConfigBytes, text, *why)) {
    case ReadResult::Missing: *why = "no such file"; return false;
    // The reason is already in *why, which readBoundedFile was given to fill.
    case ReadResult::Failed: return false;
    case ReadResult::Read: break;
    }
    if (auto problem = parseJsonText(text, kMaxConfigDepth, *out)) {
        *why = *problem;
        return false;
    }
    if (!out->is_object()) {
        *why = "not a JSON object";
        return false;
    }
    return true;
}

bool readText(const nlohmann::json& value, const char* key, std::string* field, std::string* error) {
    if (!value.is_string()) {
        *error = std::string(key) + " must be text";
        return false;
    }
    *field = value.get<std::string>();
    return true;
}

template <typename Table>
auto findKey(const Table& table, const std::string& key) {
    // The std::string on the left makes this compare the text, not the pointers. An unknown key
    // gives table.end(), which callers must test before using the result.
    return std::find_if(table.begin(), table.end(), [&key](const auto& entry) { return key == entry.key; });
}

bool readPage(const nlohmann::json& pages, const char* key, std::string* field, std::string* error) {
    // A page the file leaves out keeps the default loadConfig gave it.
    if (!pages.contains(key)) return true;
    // A value that is not text and an address that cannot be opened both end as an empty optional,
    // and so share one message.
    const auto address = pages[key].is_string() ? openableAddress(pages[key].get<std::string>()) : std::nullopt;
    if (!address) {
        *error = std::string("pages.") + key +
                 " must be an http or https address with a host, or an existing local .html page "
                 "(file:// or an absolute path) without ? or #";
        return false;
    }
    *field = *address;
    return true;
}

// A setting held as text, by its key.
struct TextSetting {
    const char* key;
    // A pointer to member, so one table row can name the field to fill in whichever Config is
    // being read.
    std::string Config::*field;
};

constexpr std::array<TextSetting, 4> kPages{{
    {"publisher", &Config::publisherPage},
    {"privacy", &Config::privacyPage},
    {"walkthrough", &Config::walkthroughPage},
    {"rating", &Config::ratingPage},
}};

bool readPages(const nlohmann::json& p, Config* c, std::string* why) {
    if (!p.is_object()) {
        *why = "pages must be an object";
        return false;
    }
    // Unknown keys are looked for first, so a misspelt page name is reported before any address is
    // checked.
    for (const auto& [key, value] : p.items())
        if (findKey(kPages, key) == kPages.end()) {
            *why = "pages." + key + " is not a setting";
            return false;
        }
    for (const TextSetting& page : kPages)
        if (!readPage(p, page.key, &(c->*page.field), why)) return false;
    return true;
}

// The settings file's own keys; any other is a typo to report, not to pass over.
constexpr std::array<TextSetting, 3> kUnits{{
    {"bannerUnit", &Config::bannerUnit},
    {"interstitialUnit", &Config::interstitialUnit},
    {"rewardedUnit", &Config::rewardedUnit},
}};

struct Section {
    const char* key;
    // A plain function pointer: the "ads" lambda below fits only because it captures nothing.
    bool (*read)(const nlohmann::json& value, Config* c, std::string* why);
};

constexpr std::array<Section, 2> kSections{{
    {"pages", readPages},
    {"ads", [](const nlohmann::json& v, Config* c, std::string* why) { return readAdConfig(v, &c->ads, why); }},
}};

bool readSetting(const std::string& key, const nlohmann::json& value, Config* c, std::string* why) {
    if (const auto unit = findKey(kUnits, key); unit != kUnits.end())
        return readText(value, unit->key, &(c->*unit->field), why);
    if (const auto section = findKey(kSections, key); section != kSections.end()) return section->read(value, c, why);
    *why = key + " is not a setting";
    return false;
}

bool readSettings(const nlohmann::json& j, Config* c, std::string* why) {
    for (const auto& [key, value] : j.items())
        if (!readSetting(key, value, c, why)) return false;
    return true;
}

}  // namespace

bool loadConfig(const std::string& file, const std::string& pagesDir, Config* out, std::string* error) {
    // Everything is read into a local copy, so a file that fails halfway leaves *out as it was.
    Config c;
    c.publisherPage = "file://" + pagesDir + "/publisher.html";
    c.privacyPage = "file://" + pagesDir + "/privacy.html";
    c.walkthroughPage = "file://" + pagesDir + "/walkthrough.html";
    c.ratingPage = "file://" + pagesDir + "/rate.html";
    if (!file.empty()) {
        nlohmann::json j;
        std::string why;
        // readSettings runs only once j holds an object, and whichever of the two fails has set
        // why.
        if (!readConfigObject(file, &j, &why) || !readSettings(j, &c, &why)) {
            *error = file + ": " + why;
            return false;
        }
    }
    *out = c;
    return true;
}

}  // namespace lv
