#include "engine/json_text.hpp"

#include "engine/json_depth.hpp"

namespace lv {
namespace {

constexpr std::size_t kMaxQuotedNumber = 40;  // a long run of digits is cut, not echoed whole

// The text of `message` between `from` and the first `to` after it; empty when `from` is absent.
std::string between(const std::string& message, const std::string& from, const std::string& to) {
    const std::size_t start = message.find(from);
    if (start == std::string::npos) return {};
    const std::size_t begin = start + from.size();
    return message.substr(begin, message.find(to, begin) - begin);
}

// The parser's reasons without its own prefix and without the bytes it last read, which may be
// the very bytes that are not text.
std::string syntaxProblem(const nlohmann::json::parse_error& e) {
    const std::string what = e.what();
    const std::string where = between(what, "parse error at ", ":");
    std::string reason = between(what, " - ", "; last read");
    if (reason.empty()) reason = between(what, ": ", "\n");
    return "not JSON" + (where.empty() ? std::string() : " at " + where) + ": " + reason;
}

std::string rangeProblem(const nlohmann::json::exception& e) {
    std::string number = between(e.what(), "'", "'");
    if (number.size() > kMaxQuotedNumber) number = number.substr(0, kMaxQuotedNumber) + "...";
    return "a number too large: " + number;
}

}  // namespace

std::optional<std::string> parseJsonText(std::string_view text, int maxDepth, nlohmann::json& out) {
    if (auto tooDeep = jsonNestingProblem(text, maxDepth)) return tooDeep;
    try {
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        return syntaxProblem(e);
    } catch (const nlohmann::json::out_of_range& e) {
        return rangeProblem(e);
    }
    return std::nullopt;
}

}  // namespace lv
