#include "app/config.hpp"

#include <nlohmann/json.hpp>

#include "engine/json_depth.hpp"
#include "platform/bounded_file.hpp"

namespace lv {

bool isOpenableAddress(const std::string& url) {
    for (const char* scheme : {"https://", "http://", "file://"})
        if (url.rfind(scheme, 0) == 0 && url.size() > std::string(scheme).size()) return true;
    return false;
}

namespace {

constexpr std::size_t kMaxConfigBytes = 64 * 1024;  // a few hundred bytes of settings; more is a wrong file
constexpr int kMaxConfigDepth = 2;  // the top object, then "pages" or "ads"

// The settings file as one JSON object; false with the reason otherwise.
bool readConfigObject(const std::string& file, nlohmann::json* out, std::string* why) {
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
    if (out->is_discarded() || !out->is_object()) {
        *why = "not a JSON object";
        return false;
    }
    return true;
}

bool readText(const nlohmann::json& j, const char* key, std::string* field, std::string* error) {
    if (!j.contains(key)) return true;
    if (!j[key].is_string()) {
        *error = std::string(key) + " must be text";
        return false;
    }
    *field = j[key].get<std::string>();
    return true;
}

bool readPage(const nlohmann::json& pages, const char* key, std::string* field, std::string* error) {
    if (!readText(pages, key, field, error)) return false;
    if (!isOpenableAddress(*field)) {
        *error = std::string("pages.") + key + " must be an http, https or file address";
        return false;
    }
    return true;
}

bool readNumber(const nlohmann::json& j, const char* key, double lo, double hi, double* field, std::string* error) {
    if (!j.contains(key)) return true;
    if (!j[key].is_number() || j[key].get<double>() < lo || j[key].get<double>() > hi) {
        *error = std::string("ads.") + key + " must be a number from " + std::to_string(lo) + " to " + std::to_string(hi);
        return false;
    }
    *field = j[key].get<double>();
    return true;
}

}  // namespace

bool loadConfig(const std::string& file, const std::string& pagesDir, Config* out, std::string* error) {
    Config c;
    c.publisherPage = "file://" + pagesDir + "/publisher.html";
    c.privacyPage = "file://" + pagesDir + "/privacy.html";
    c.walkthroughPage = "file://" + pagesDir + "/walkthrough.html";
    c.ratingPage = "file://" + pagesDir + "/rate.html";
    if (!file.empty()) {
        nlohmann::json j;
        std::string why;
        bool ok = readConfigObject(file, &j, &why) &&
                  readText(j, "bannerUnit", &c.bannerUnit, &why) &&
                  readText(j, "interstitialUnit", &c.interstitialUnit, &why) &&
                  readText(j, "rewardedUnit", &c.rewardedUnit, &why);
        if (ok && j.contains("pages")) {
            const auto& p = j["pages"];
            ok = p.is_object() && readPage(p, "publisher", &c.publisherPage, &why) &&
                 readPage(p, "privacy", &c.privacyPage, &why) && readPage(p, "walkthrough", &c.walkthroughPage, &why) &&
                 readPage(p, "rating", &c.ratingPage, &why);
            if (!p.is_object() && why.empty()) why = "pages must be an object";
        }
        if (ok && j.contains("ads")) {
            const auto& a = j["ads"];
            double seed = c.ads.seed;
            ok = a.is_object() && readNumber(a, "fill", 0, 1, &c.ads.fill, &why) &&
                 readNumber(a, "latencyMs", 0, 60000, &c.ads.latencyMs, &why) &&
                 readNumber(a, "seed", 0, 4294967295.0, &seed, &why);
            if (ok && a.contains("failAll")) {
                ok = a["failAll"].is_boolean();
                if (ok) c.ads.failAll = a["failAll"].get<bool>();
                else why = "ads.failAll must be true or false";
            }
            c.ads.seed = static_cast<unsigned>(seed);
            if (!a.is_object() && why.empty()) why = "ads must be an object";
        }
        if (!ok) {
            *error = file + ": " + why;
            return false;
        }
    }
    *out = c;
    return true;
}

}  // namespace lv
