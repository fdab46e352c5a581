/*
 * Converts the art manifest between its JSON text and an ArtManifest; both directions use the same
 * keys, so what artManifestText writes, parseArtManifest reads back.
 */
#include "engine/art_manifest.hpp"

#include <nlohmann/json.hpp>

#include "engine/art_report.hpp"

namespace lv {

using nlohmann::json;

// Broken syntax, a missing key and a wrong value type all throw json exceptions and end in the one
// message. `reason` is written only then and must not be null.
std::optional<ArtManifest> parseArtManifest(const std::string& text, std::string* reason) {
    ArtManifest manifest;
    try {
        json j = json::parse(text);
        for (const auto& item : j.at("pictures").items()) {
            const json& v = item.value();
            manifest.pictures[item.key()] =
                PictureInfo{item.key(), v.at("originX").get<double>(), v.at("originY").get<double>(),
                            v.at("width").get<double>(), v.at("height").get<double>()};
        }
        manifest.symbols = j.at("symbols").get<std::vector<std::string>>();
    } catch (const json::exception& e) {
        *reason = "malformed manifest (" + jsonReason(e) + "); rebuild the art";
        return std::nullopt;
    }
    return manifest;
}

std::string artManifestText(const ArtManifest& manifest) {
    // Starting from json::object() makes a manifest without pictures write {} instead of null.
    json j = {{"pictures", json::object()}, {"symbols", manifest.symbols}};
    for (const auto& [name, info] : manifest.pictures)
        j["pictures"][name] = {
            {"originX", info.originX}, {"originY", info.originY}, {"width", info.width}, {"height", info.height}};
    return j.dump(2) + "\n";
}

}  // namespace lv
