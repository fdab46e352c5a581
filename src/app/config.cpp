/*
 * Puts together the game's settings: built-in page addresses first, then whatever a JSON file
 * overrides. loadConfig fills a local Config, reads the file and takes the ad units, the pages and
 * the ads section in that order, each step running only if those before it succeeded. A failing
 * step leaves a bare reason, to which loadConfig adds the file name. The result reaches *out only
 * at the end, so an error leaves the caller's settings as they were.
 */
#include "app/config.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/ad_config.hpp"
#include "engine/json_depth.hpp"
#include "platform/bounded_file.hpp"

namespace lv {
namespace {

constexpr std::size_t kMaxConfigBytes = 64 * 1024;  // a few hundred bytes of settings; more is a wrong file
constexpr int kMaxConfigDepth = 2;  // the top object, then "pages" or "ads"
constexpr std::size_t kMaxAddressLength = 2048;

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The length test guards the subtraction, which is unsigned and would wrap round for a text
// shorter than the suffix.
bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The settings file as one JSON object; false with the reason otherwise.
bool readConfigObject(const std::string& file, nlohmann::json* out, std::string* why) {
    // Size and nesting are both limited on the raw text, before the parser builds anything from
    // it. On Failed the reason is the one readBoundedFile was given to fill in.
    std::string text;
    switch (readBoundedFile(file, kMaxConfigBytes, text, *why)) {
    case ReadResult::Missing: *why = "no such file"; return false;
    case ReadResult::Failed: return false;
    case ReadResult::Read: break;
    }
    if (auto tooDeep = jsonNestingProblem(text, kMaxConfigDepth)) {
        *why = *tooDeep;
        return false;
    }
    *out = nlohmann::json::parse(text, nullptr, false);
    // Parsing runs with exceptions off, so malformed text comes back as a discarded value. A valid
    // file may still hold a list or a bare number, which the key lookups in loadConfig can't work
    // with.
    if (out->is_discarded() || !out->is_object()) {
        *why = "not a JSON object";
        return false;
    }
    return true;
}

bool readText(const nlohmann::json& j, const char* key, std::string* field, std::string* error) {
    // An absent key is no error and leaves the default. The test must come before the lookup, as
    // operator[] on a const object requires the key to exist.
    if (!j.contains(key)) return true;
    if (!j[key].is_string()) {
        *error = std::string(key) + " must be text";
        return false;
    }
    *field = j[key].get<std::string>();
    return true;
}

bool readPage(const nlohmann::json& pages, const char* key, std::string* field, std::string* error) {
    if (!pages.contains(key)) return true;
    // A value that isn't text takes the same path as a refused address, so both end in the one
    // message below.
    const auto address = pages[key].is_string() ? openableAddress(pages[key].get<std::string>()) : std::nullopt;
    if (!address) {
        *error = std::string("pages.") + key +
                 " must be an http or https address, or a local .html page (file:// or an absolute path)";
        return false;
    }
    *field = *address;
    return true;
}

// Reading stops at the first bad page, so the reason names that one. Keys other than these four
// are passed over without an error, unlike in the ads section.
bool readPages(const nlohmann::json& p, Config* c, std::string* why) {
    if (!p.is_object()) {
        *why = "pages must be an object";
        return false;
    }
    return readPage(p, "publisher", &c->publisherPage, why) && readPage(p, "privacy", &c->privacyPage, why) &&
           readPage(p, "walkthrough", &c->walkthroughPage, why) && readPage(p, "rating", &c->ratingPage, why);
}

}  // namespace

std::optional<std::string> openableAddress(const std::string& setting) {
    // Spaces and control characters are refused anywhere in the address. The cast lets bytes above
    // 0x7f through where char is signed.
    const bool plain = !setting.empty() && setting.size() <= kMaxAddressLength &&
                       std::none_of(setting.begin(), setting.end(),
                                    [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
    if (!plain) return std::nullopt;
    for (const char* scheme : {"https://", "http://"})
        if (startsWith(setting, scheme) && setting.size() > std::string(scheme).size()) return setting;
    // Only pages are opened from the disk: a program or a script given here would be run.
    const std::string address = startsWith(setting, "/") ? "file://" + setting : setting;
    // The ending is compared exactly, so "a.HTML" or "a.html?x" is not taken as a page.
    const bool page = endsWith(address, ".html") || endsWith(address, ".htm");
    if (startsWith(address, "file:///") && page) return address;
    return std::nullopt;
}

bool loadConfig(const std::string& file, const std::string& pagesDir, Config* out, std::string* error) {
    Config c;
    c.publisherPage = "file://" + pagesDir + "/publisher.html";
    c.privacyPage = "file://" + pagesDir + "/privacy.html";
    c.walkthroughPage = "file://" + pagesDir + "/walkthrough.html";
    c.ratingPage = "file://" + pagesDir + "/rate.html";
    // An empty file name means no overrides: the defaults are the whole result and the call
    // succeeds.
    if (!file.empty()) {
        nlohmann::json j;
        std::string why;
        bool ok = readConfigObject(file, &j, &why) && readText(j, "bannerUnit", &c.bannerUnit, &why) &&
                  readText(j, "interstitialUnit", &c.interstitialUnit, &why) &&
                  readText(j, "rewardedUnit", &c.rewardedUnit, &why);
        // contains comes first because operator[] on this non-const object would add a null
        // "pages", which readPages would then refuse.
        if (ok && j.contains("pages")) ok = readPages(j["pages"], &c, &why);
        if (ok && j.contains("ads")) ok = readAdConfig(j["ads"], &c.ads, &why);
        if (!ok) {
            *error = file + ": " + why;
            return false;
        }
    }
    *out = c;
    return true;
}

}  // namespace lv
