/*
 * Builds the text of art problems and reads art files whole, adding failures to the caller's error
 * list.
 */
#include "engine/art_report.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <locale>
#include <sstream>

namespace lv {

void report(ArtErrors& errors, const std::filesystem::path& file, const std::string& reason) {
    errors.push_back(file.string() + ": " + reason);
}

std::string joined(const ArtErrors& errors) {
    std::string out;
    for (const std::string& e : errors) out += (out.empty() ? "" : "\n") + e;
    return out;
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

std::string layerName(size_t index) { return "layers[" + std::to_string(index) + "]"; }

std::string shownNumber(double v) {
    std::ostringstream out;
    // The classic locale keeps the decimal point a dot and leaves out digit grouping, whatever the
    // global locale is.
    out.imbue(std::locale::classic());
    out << v;
    return out.str();
}

std::string jsonReason(const nlohmann::json::exception& e) {
    std::string what = e.what();
    // The prefix ends at the first "] "; a message without that mark is returned whole.
    size_t cut = what.find("] ");
    return cut == std::string::npos ? what : what.substr(cut + 2);
}

bool readArtFile(const std::filesystem::path& path, std::string* text, ArtErrors& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report(errors, path, std::string("cannot read (") + std::strerror(errno) + ")");
        return false;
    }
    std::ostringstream content;
    // An empty file sets the fail bit of `content`, not of `in`, so it still counts as read and
    // gives an empty text.
    content << in.rdbuf();
    if (in.bad()) {
        report(errors, path, "read failed");
        return false;
    }
    *text = content.str();
    return true;
}

}  // namespace lv
