/*
 * Decides whether a page setting may be opened and builds the address to open. A setting first
 * passes a check of its length and characters, then is tried as a web address, which comes back
 * unchanged, and last as a local file. The file form is turned into a plain path, checked on disk
 * and written out again as an escaped address. No state is kept between calls, and an empty result
 * means refusal at any stage.
 */
#include "app/page_address.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include <sys/stat.h>

namespace lv {
namespace {

constexpr std::size_t kMaxAddressLength = 2048;
constexpr unsigned long kMaxPort = 65535;

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool plain(const std::string& s) {
    return !s.empty() && s.size() <= kMaxAddressLength && std::none_of(s.begin(), s.end(), [](char c) {
        return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f;
    });
}

bool hostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; }

// "host" or "host:port" of a web address.
bool validAuthority(const std::string& authority) {
    const std::size_t colon = authority.find(':');
    const std::string host = authority.substr(0, colon);
    if (host.empty() || !std::all_of(host.begin(), host.end(), hostChar)) return false;
    if (colon == std::string::npos) return true;
    const std::string port = authority.substr(colon + 1);
    // Five digits at most keep the number under 100000, so the conversion cannot overflow; 70000
    // gets this far and fails the range test. A second colon fails here as a non-digit.
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        }))
        return false;
    const unsigned long n = std::strtoul(port.c_str(), nullptr, 10);
    return n >= 1 && n <= kMaxPort;
}

std::optional<std::string> webAddress(const std::string& setting) {
    for (const char* scheme : {"https://", "http://"}) {
        if (!startsWith(setting, scheme)) continue;
        const std::size_t hostStart = std::char_traits<char>::length(scheme);
        const std::size_t hostEnd = std::min(setting.find_first_of("/?#", hostStart), setting.size());
        if (validAuthority(setting.substr(hostStart, hostEnd - hostStart))) return setting;
        return std::nullopt;
    }
    return std::nullopt;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// The path a file address names, its %XX escapes decoded; nothing for a broken escape or a NUL.
std::optional<std::string> decodedPath(const std::string& encoded) {
    std::string path;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            path += encoded[i];
            continue;
        }
        // Both digits must exist before either is read, so a '%' or "%4" at the end is refused.
        // For %2F, hi is 2 and lo is 15, which gives 47, a '/'.
        const int hi = i + 2 < encoded.size() ? hexValue(encoded[i + 1]) : -1;
        const int lo = hi >= 0 ? hexValue(encoded[i + 2]) : -1;
        if (lo < 0 || (hi == 0 && lo == 0)) return std::nullopt;
        path += static_cast<char>(hi * 16 + lo);
        // Stops on the second digit; the loop's own step then moves past it.
        i += 2;
    }
    return path;
}

// Written back with the characters an address would read as its own escaped.
std::string encodedPath(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : path) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '%' || c == '?' || c == '#' || u <= 0x20 || u >= 0x7f) {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

// Case matters: a name ending in .HTML is refused.
bool htmlName(const std::string& path) { return endsWith(path, ".html") || endsWith(path, ".htm"); }

// An existing regular HTML file, both by the name given and by the name its links lead to.
bool localPage(const std::string& path) {
    if (!htmlName(path)) return false;
    // realpath allocates the result, so free must release it. It is null for a missing file, and
    // the test of real below stops before the pointer is used.
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    struct stat info {};
    return real && htmlName(real.get()) && ::stat(real.get(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::string> fileAddress(const std::string& setting) {
    // The opener would cut a query or a fragment off and open what stands before it.
    if (setting.find_first_of("?#") != std::string::npos) return std::nullopt;
    std::optional<std::string> path;
    if (startsWith(setting, "/"))
        path = setting;
    else if (startsWith(setting, "file:///"))
        path = decodedPath(setting.substr(std::char_traits<char>::length("file://")));
    if (!path || !localPage(*path)) return std::nullopt;
    return "file://" + encodedPath(*path);
}

}  // namespace

std::optional<std::string> openableAddress(const std::string& setting) {
    if (!plain(setting)) return std::nullopt;
    if (auto web = webAddress(setting)) return web;
    return fileAddress(setting);
}

}  // namespace lv
