/*
 * Turns the JSON text of one symbol into a timeline definition. The frame count is read first,
 * because labels and layer spans are checked against it. Unknown keys, bad labels and bad
 * placements are collected as reasons while reading goes on, so one pass can report many problems;
 * unparsable text, a non-object or a bad frame count stops it at once. A definition is returned
 * only if this call added no reason.
 */
#include "engine/symbol_table.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/art_report.hpp"
#include "engine/placement_reader.hpp"

namespace lv {
namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 3> kSymbolKeys = {"frames", "labels", "layers"};

// Needs s.frames to be final. With 10 frames, a label on frame 10 is stored and one on frame 11 is
// reported; the remaining labels are still read either way.
void readLabels(const json& labels, SymbolDef& s, std::vector<std::string>& reasons) {
    if (!labels.is_object()) {
        reasons.push_back("labels must be an object of label: frame");
        return;
    }
    for (const auto& label : labels.items()) {
        if (!label.value().is_number_integer()) {
            reasons.push_back("label " + inQuotes(label.key()) + " must be a frame number");
            continue;
        }
        // Read as long long so that the range test comes before the narrowing to int.
        long long frame = label.value().get<long long>();
        if (frame < 1 || frame > s.frames)
            reasons.push_back("label " + inQuotes(label.key()) + " is frame " + std::to_string(frame) +
                              ", outside frames 1.." + std::to_string(s.frames));
        else
            s.labels[label.key()] = int(frame);
    }
}

void readLayers(const json& layers, SymbolDef& s, std::vector<std::string>& reasons) {
    if (!layers.is_array()) {
        reasons.push_back("layers must be an array of placements");
        return;
    }
    // A placement that fails is left out and the loop goes on, so the problems of later layers are
    // reported too.
    for (size_t i = 0; i < layers.size(); ++i) {
        std::optional<Placement> p = readPlacement(layers[i], s.frames, layerName(i), reasons);
        if (p) s.layers.push_back(*p);
    }
}

}  // namespace

std::optional<SymbolDef> readSymbolTable(const std::string& name, const std::string& text,
                                         std::vector<std::string>& reasons) {
    json j;
    try {
        j = json::parse(text);
    } catch (const json::parse_error& e) {
        reasons.push_back("invalid JSON: " + jsonReason(e));
        return std::nullopt;
    }
    if (!j.is_object()) {
        reasons.push_back("a symbol file must hold a JSON object");
        return std::nullopt;
    }
    // The caller's list may already hold reasons from elsewhere, so success is judged by whether
    // it grew, not by whether it is empty.
    size_t before = reasons.size();
    for (const auto& item : j.items())
        if (std::find(kSymbolKeys.begin(), kSymbolKeys.end(), item.key()) == kSymbolKeys.end())
            reasons.push_back("unknown key " + inQuotes(item.key()));

    SymbolDef s;
    s.name = name;
    if (j.contains("frames")) {
        const json& frames = j["frames"];
        // The type test must come first, since get would throw on a string or an object. The upper
        // bound keeps the later cast to int in range.
        if (!frames.is_number_integer() || frames.get<long long>() < 1 || frames.get<long long>() > 1000000) {
            reasons.push_back("frames must be a whole number from 1");
            return std::nullopt;  // spans and labels cannot be judged without it
        }
        s.frames = int(frames.get<long long>());
    }
    if (j.contains("labels")) readLabels(j["labels"], s, reasons);
    if (j.contains("layers")) readLayers(j["layers"], s, reasons);
    if (reasons.size() != before) return std::nullopt;
    return s;
}

}  // namespace lv
