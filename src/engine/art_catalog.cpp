#include "engine/art_catalog.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <locale>
#include <set>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace lv {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Errors = std::vector<std::string>;

void report(Errors& errors, const fs::path& file, const std::string& reason) {
    errors.push_back(file.string() + ": " + reason);
}

std::string joined(const Errors& errors) {
    std::string out;
    for (const std::string& e : errors) out += (out.empty() ? "" : "\n") + e;
    return out;
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// Numbers in messages read like the files: 800, not 800.000000.
std::string num(double v) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << v;
    return out.str();
}

// nlohmann prefixes its messages with "[json.exception.xxx.nnn] "; the reader wants the rest.
std::string jsonReason(const json::exception& e) {
    std::string what = e.what();
    size_t cut = what.find("] ");
    return cut == std::string::npos ? what : what.substr(cut + 2);
}

bool readFile(const fs::path& path, std::string* text, Errors& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report(errors, path, std::string("cannot read (") + std::strerror(errno) + ")");
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        report(errors, path, "read failed");
        return false;
    }
    *text = content.str();
    return true;
}

// Writes next to the target and renames, so an interrupted build never leaves half a file.
bool writeFile(const fs::path& path, const std::string& text, Errors& errors) {
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            report(errors, path, std::string("cannot write (") + std::strerror(errno) + ")");
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) report(errors, path, "cannot write (" + ec.message() + ")");
    return !ec;
}

// Stems of the files in dir with the given extension, sorted so messages come in a stable order.
std::vector<std::string> stemsIn(const fs::path& dir, const std::string& extension, Errors& errors) {
    std::vector<std::string> stems;
    std::error_code ec;
    if (!fs::exists(dir, ec)) return stems;  // an empty category may simply have no folder yet
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->path().extension() == extension && it->is_regular_file(typeError))
            stems.push_back(it->path().stem().string());
    }
    if (ec) report(errors, dir, "cannot list (" + ec.message() + ")");
    std::sort(stems.begin(), stems.end());
    return stems;
}

// ---- Pictures: only the root <svg> element matters here; librsvg parses the rest.

std::optional<double> parseNumber(const std::string& s) {
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    double v = 0;
    char trailing = 0;
    if (!(in >> v) || in >> trailing) return std::nullopt;
    return v;
}

std::optional<std::array<double, 4>> parseViewBox(std::string s) {
    std::replace(s.begin(), s.end(), ',', ' ');
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    std::array<double, 4> v{};
    char trailing = 0;
    if (!(in >> v[0] >> v[1] >> v[2] >> v[3]) || in >> trailing) return std::nullopt;
    return v;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Index just past the prolog: byte-order mark, XML declaration, comments, doctype.
std::optional<size_t> skipProlog(const std::string& text) {
    size_t i = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    for (;;) {
        while (i < text.size() && isSpace(text[i])) ++i;
        size_t close = std::string::npos;
        if (text.compare(i, 4, "<!--") == 0) {
            close = text.find("-->", i);
            if (close != std::string::npos) close += 3;
        } else if (text.compare(i, 2, "<?") == 0) {
            close = text.find("?>", i);
            if (close != std::string::npos) close += 2;
        } else if (text.compare(i, 2, "<!") == 0) {
            close = text.find('>', i);
            size_t subset = text.find('[', i);
            if (subset < close) close = text.find('>', text.find(']', subset));
            if (close != std::string::npos) close += 1;
        } else {
            return i;
        }
        if (close == std::string::npos) return std::nullopt;
        i = close;
    }
}

std::optional<std::map<std::string, std::string>> svgRootAttributes(const std::string& text,
                                                                    std::string* reason) {
    std::optional<size_t> start = skipProlog(text);
    size_t i = start.value_or(0) + 4;
    if (!start || text.compare(*start, 4, "<svg") != 0 || i >= text.size() ||
        !(isSpace(text[i]) || text[i] == '>' || text[i] == '/')) {
        *reason = "no <svg> root element";
        return std::nullopt;
    }
    std::map<std::string, std::string> attributes;
    for (;;) {
        while (i < text.size() && isSpace(text[i])) ++i;
        if (i < text.size() && (text[i] == '>' || text[i] == '/')) return attributes;
        size_t nameEnd = i;
        while (nameEnd < text.size() && !isSpace(text[nameEnd]) && text[nameEnd] != '=' &&
               text[nameEnd] != '>' && text[nameEnd] != '/')
            ++nameEnd;
        size_t eq = nameEnd;
        while (eq < text.size() && isSpace(text[eq])) ++eq;
        size_t open = eq + 1;
        while (open < text.size() && isSpace(text[open])) ++open;
        size_t close = open < text.size() && (text[open] == '"' || text[open] == '\'')
                           ? text.find(text[open], open + 1)
                           : std::string::npos;
        if (nameEnd == i || eq >= text.size() || text[eq] != '=' || close == std::string::npos) {
            *reason = "malformed <svg> start tag";
            return std::nullopt;
        }
        attributes[text.substr(i, nameEnd - i)] = text.substr(open + 1, close - open - 1);
        i = close + 1;
    }
}

std::optional<PictureInfo> readPicture(const std::string& name, const fs::path& path, Errors& errors) {
    std::string text;
    if (!readFile(path, &text, errors)) return std::nullopt;
    std::string reason;
    auto attributes = svgRootAttributes(text, &reason);
    if (!attributes) {
        report(errors, path, reason);
        return std::nullopt;
    }
    auto viewBoxText = attributes->find("viewBox");
    if (viewBoxText == attributes->end()) {
        report(errors, path, "the <svg> element has no viewBox");
        return std::nullopt;
    }
    auto viewBox = parseViewBox(viewBoxText->second);
    if (!viewBox) {
        report(errors, path, "viewBox " + inQuotes(viewBoxText->second) + " is not four numbers");
        return std::nullopt;
    }
    PictureInfo info{name, (*viewBox)[0], (*viewBox)[1], (*viewBox)[2], (*viewBox)[3]};
    // One user unit is one pixel at 1x, so the drawn area must be whole pixels.
    if (info.width <= 0 || info.height <= 0 || info.width != std::floor(info.width) ||
        info.height != std::floor(info.height)) {
        report(errors, path, "viewBox size " + num(info.width) + "x" + num(info.height) +
                                 " is not a positive whole number of pixels");
        return std::nullopt;
    }
    bool ok = true;
    for (auto [attribute, expected] : {std::pair{"width", info.width}, std::pair{"height", info.height}}) {
        auto found = attributes->find(attribute);
        if (found == attributes->end()) {
            report(errors, path, std::string("the <svg> element has no ") + attribute);
            ok = false;
            continue;
        }
        std::string value = found->second;
        if (value.size() > 2 && value.compare(value.size() - 2, 2, "px") == 0) value.resize(value.size() - 2);
        std::optional<double> size = parseNumber(value);
        if (!size) {
            report(errors, path, std::string(attribute) + " " + inQuotes(found->second) + " is not a number of px");
            ok = false;
        } else if (*size != expected) {
            report(errors, path, std::string(attribute) + " " + num(*size) + " does not match viewBox " +
                                     attribute + " " + num(expected));
            ok = false;
        }
    }
    if (!ok) return std::nullopt;
    return info;
}

// ---- Symbols

constexpr std::array<std::string_view, 3> kSymbolKeys = {"frames", "labels", "layers"};
constexpr std::array<std::string_view, 13> kPlacementKeys = {
    "span", "symbol", "picture", "text", "name", "mask", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible"};
constexpr std::array<std::string_view, 5> kTextKeys = {"font", "size", "color", "align", "width"};

template <size_t N>
bool among(const std::array<std::string_view, N>& set, std::string_view key) {
    return std::find(set.begin(), set.end(), key) != set.end();
}

std::optional<unsigned> parseColor(const std::string& s) {
    if (s.size() != 7 || s[0] != '#' ||
        !std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return static_cast<unsigned>(std::stoul(s.substr(1), nullptr, 16));
}

// Reads one placement; every problem goes to reasons, prefixed with where ("layers[2]").
class PlacementReader {
public:
    PlacementReader(const json& j, int frames, std::string where, std::vector<std::string>& reasons)
        : j_(j), where_(std::move(where)), reasons_(reasons), frames_(frames) {
        p_.firstFrame = 1;
        p_.lastFrame = frames;
    }

    std::optional<Placement> read() {
        size_t before = reasons_.size();
        if (!j_.is_object()) {
            fail("a placement must be an object");
            return std::nullopt;
        }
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
        long long first = span[0].get<long long>(), last = span[1].get<long long>();
        std::string shown = "span [" + std::to_string(first) + ", " + std::to_string(last) + "]";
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
        if (readNumber("width", &style.width) && style.width < 0) fail("width must not be negative");
    }

    const json& j_;
    std::string where_;
    std::vector<std::string>& reasons_;
    int frames_;
    Placement p_;
};

std::string layerName(size_t i) { return "layers[" + std::to_string(i) + "]"; }

bool overlaps(const Placement& a, const Placement& b) {
    return a.firstFrame <= b.lastFrame && b.firstFrame <= a.lastFrame;
}

// Instance names must be unambiguous on every frame, and a mask must be there whenever its user is.
void checkSiblings(const SymbolDef& s, std::vector<std::string>& reasons) {
    for (size_t i = 0; i < s.layers.size(); ++i) {
        const Placement& p = s.layers[i];
        for (size_t k = 0; k < i && !p.name.empty(); ++k) {
            if (s.layers[k].name == p.name && overlaps(s.layers[k], p)) {
                reasons.push_back(layerName(i) + ": name " + inQuotes(p.name) + " is also used by " + layerName(k) +
                                  " on frame " + std::to_string(std::max(p.firstFrame, s.layers[k].firstFrame)));
                break;
            }
        }
        if (p.mask.empty()) continue;
        bool named = false, covers = false;
        for (size_t k = 0; k < s.layers.size(); ++k) {
            const Placement& m = s.layers[k];
            if (k == i || m.name != p.mask) continue;
            named = true;
            covers = covers || (m.firstFrame <= p.firstFrame && m.lastFrame >= p.lastFrame);
        }
        if (!named)
            reasons.push_back(layerName(i) + ": mask " + inQuotes(p.mask) + " names no sibling");
        else if (!covers)
            reasons.push_back(layerName(i) + ": mask " + inQuotes(p.mask) + " is not on every frame of " +
                              std::to_string(p.firstFrame) + ".." + std::to_string(p.lastFrame));
    }
}

// Parses and checks one symbol file on its own; references to other files are checked later.
std::optional<SymbolDef> readSymbol(const std::string& name, const std::string& text,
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
    size_t before = reasons.size();
    for (const auto& item : j.items())
        if (!among(kSymbolKeys, item.key())) reasons.push_back("unknown key " + inQuotes(item.key()));

    SymbolDef s;
    s.name = name;
    if (j.contains("frames")) {
        const json& frames = j["frames"];
        if (!frames.is_number_integer() || frames.get<long long>() < 1 || frames.get<long long>() > 1000000) {
            reasons.push_back("frames must be a whole number from 1");
            return std::nullopt;  // spans and labels cannot be judged without it
        }
        s.frames = int(frames.get<long long>());
    }
    if (j.contains("labels") && !j["labels"].is_object()) {
        reasons.push_back("labels must be an object of label: frame");
    } else if (j.contains("labels")) {
        for (const auto& label : j["labels"].items()) {
            if (!label.value().is_number_integer()) {
                reasons.push_back("label " + inQuotes(label.key()) + " must be a frame number");
                continue;
            }
            long long frame = label.value().get<long long>();
            if (frame < 1 || frame > s.frames)
                reasons.push_back("label " + inQuotes(label.key()) + " is frame " + std::to_string(frame) +
                                  ", outside frames 1.." + std::to_string(s.frames));
            else
                s.labels[label.key()] = int(frame);
        }
    }
    if (j.contains("layers")) {
        if (!j["layers"].is_array()) {
            reasons.push_back("layers must be an array of placements");
        } else {
            for (size_t i = 0; i < j["layers"].size(); ++i) {
                std::optional<Placement> p = PlacementReader(j["layers"][i], s.frames, layerName(i), reasons).read();
                if (p) s.layers.push_back(*p);
            }
        }
    }
    if (reasons.size() != before) return std::nullopt;
    checkSiblings(s, reasons);
    if (reasons.size() != before) return std::nullopt;
    return s;
}

// Every referenced symbol and picture exists.
void checkReferences(const SymbolDef& s, const std::map<std::string, SymbolDef>& timelines,
                     const std::map<std::string, PictureInfo>& pictures, std::vector<std::string>& reasons) {
    for (size_t i = 0; i < s.layers.size(); ++i) {
        const Placement& p = s.layers[i];
        if (p.text) continue;
        if (!p.picture.empty()) {
            if (!pictures.count(p.picture))
                reasons.push_back(layerName(i) + ": unknown picture " + inQuotes(p.picture));
        } else if (!timelines.count(p.symbol) && !pictures.count(p.symbol)) {
            reasons.push_back(layerName(i) + ": unknown symbol " + inQuotes(p.symbol));
        }
    }
}

// A symbol that contains itself would nest forever; report each cycle once, at its first symbol.
void checkCycles(const std::map<std::string, SymbolDef>& timelines, const fs::path& symbolDir, Errors& errors) {
    enum class Mark { Unseen, OnPath, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::function<void(const SymbolDef&)> visit = [&](const SymbolDef& s) {
        marks[s.name] = Mark::OnPath;
        path.push_back(s.name);
        for (const Placement& p : s.layers) {
            auto child = timelines.find(p.symbol);
            if (child == timelines.end()) continue;
            Mark mark = marks[child->first];
            if (mark == Mark::OnPath) {
                auto from = std::find(path.begin(), path.end(), child->first);
                std::string cycle;
                for (auto it = from; it != path.end(); ++it) cycle += *it + " -> ";
                report(errors, symbolDir / (child->first + ".json"), "symbol cycle " + cycle + child->first);
            } else if (mark == Mark::Unseen) {
                visit(child->second);
            }
        }
        path.pop_back();
        marks[s.name] = Mark::Done;
    };
    for (const auto& [name, s] : timelines)
        if (marks[name] == Mark::Unseen) visit(s);
}

// Reads and checks the symbol files against the pictures; fills symbols with timelines and
// the one-frame symbols of the pictures.
bool readSymbols(const fs::path& symbolDir, const std::vector<std::string>& names,
                 const std::map<std::string, PictureInfo>& pictures, std::map<std::string, SymbolDef>* symbols,
                 Errors& errors) {
    size_t before = errors.size();
    std::map<std::string, SymbolDef> timelines;
    for (const std::string& name : names) {
        fs::path path = symbolDir / (name + ".json");
        std::string text;
        if (!readFile(path, &text, errors)) continue;
        std::vector<std::string> reasons;
        if (pictures.count(name)) reasons.push_back(inQuotes(name) + " is also the name of a picture");
        std::optional<SymbolDef> s = readSymbol(name, text, reasons);
        for (const std::string& reason : reasons) report(errors, path, reason);
        if (s) timelines.emplace(name, std::move(*s));
    }
    for (const auto& [name, s] : timelines) {
        std::vector<std::string> reasons;
        checkReferences(s, timelines, pictures, reasons);
        for (const std::string& reason : reasons) report(errors, symbolDir / (name + ".json"), reason);
    }
    checkCycles(timelines, symbolDir, errors);
    if (errors.size() != before) return false;

    *symbols = std::move(timelines);
    for (const auto& [name, info] : pictures) {
        SymbolDef s;
        s.name = name;
        Placement p;
        p.picture = name;
        s.layers.push_back(p);
        symbols->emplace(name, std::move(s));
    }
    return true;
}

bool readManifest(const fs::path& path, std::map<std::string, PictureInfo>* pictures,
                  std::vector<std::string>* symbols, Errors& errors) {
    std::string text;
    if (!readFile(path, &text, errors)) return false;
    try {
        json j = json::parse(text);
        for (const auto& item : j.at("pictures").items()) {
            const json& v = item.value();
            (*pictures)[item.key()] = PictureInfo{item.key(), v.at("originX").get<double>(),
                                                  v.at("originY").get<double>(), v.at("width").get<double>(),
                                                  v.at("height").get<double>()};
        }
        *symbols = j.at("symbols").get<std::vector<std::string>>();
    } catch (const json::exception& e) {
        report(errors, path, "malformed manifest (" + jsonReason(e) + "); rebuild the art");
        return false;
    }
    return true;
}

}  // namespace

std::optional<ArtCatalog> ArtCatalog::load(const std::string& artDir, std::string* error) {
    Errors errors;
    ArtCatalog catalog;
    if (readManifest(fs::path(artDir) / "manifest.json", &catalog.pictures_, &catalog.timelines_, errors))
        readSymbols(fs::path(artDir) / "symbols", catalog.timelines_, catalog.pictures_, &catalog.symbols_, errors);
    if (!errors.empty()) {
        if (error) *error = joined(errors);
        return std::nullopt;
    }
    return catalog;
}

std::optional<ArtCatalog> ArtCatalog::loadSources(const std::string& sourceDir, std::string* error) {
    Errors errors;
    ArtCatalog catalog;
    std::error_code ec;
    if (!fs::is_directory(sourceDir, ec)) report(errors, sourceDir, "not a directory");
    fs::path pictureDir = fs::path(sourceDir) / "pictures";
    for (const std::string& name : stemsIn(pictureDir, ".svg", errors)) {
        std::optional<PictureInfo> info = readPicture(name, pictureDir / (name + ".svg"), errors);
        if (info) catalog.pictures_.emplace(name, *info);
    }
    fs::path symbolDir = fs::path(sourceDir) / "symbols";
    catalog.timelines_ = stemsIn(symbolDir, ".json", errors);
    readSymbols(symbolDir, catalog.timelines_, catalog.pictures_, &catalog.symbols_, errors);
    if (!errors.empty()) {
        if (error) *error = joined(errors);
        return std::nullopt;
    }
    return catalog;
}

bool ArtCatalog::writeBuilt(const std::string& sourceDir, const std::string& outDir, std::string* error) const {
    Errors errors;
    fs::path symbolDir = fs::path(outDir) / "symbols";
    std::error_code ec;
    fs::create_directories(symbolDir, ec);
    if (ec) report(errors, symbolDir, "cannot create (" + ec.message() + ")");
    for (const std::string& name : timelines_) {
        std::string text;
        if (readFile(fs::path(sourceDir) / "symbols" / (name + ".json"), &text, errors))
            writeFile(symbolDir / (name + ".json"), text, errors);
    }
    json manifest = {{"pictures", json::object()}, {"symbols", timelines_}};
    for (const auto& [name, info] : pictures_)
        manifest["pictures"][name] = {
            {"originX", info.originX}, {"originY", info.originY}, {"width", info.width}, {"height", info.height}};
    // The manifest goes last: its date tells the build that everything before it is in place.
    if (errors.empty()) writeFile(fs::path(outDir) / "manifest.json", manifest.dump(2) + "\n", errors);
    if (!errors.empty() && error) *error = joined(errors);
    return errors.empty();
}

const SymbolDef* ArtCatalog::symbol(const std::string& name) const {
    auto found = symbols_.find(name);
    return found == symbols_.end() ? nullptr : &found->second;
}

const PictureInfo* ArtCatalog::picture(const std::string& name) const {
    auto found = pictures_.find(name);
    return found == pictures_.end() ? nullptr : &found->second;
}

}  // namespace lv
