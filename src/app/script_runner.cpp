#include "app/script_runner.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <istream>
#include <sstream>
#include <vector>

#include "app/script_commands.hpp"
#include "engine/json_text.hpp"
#include "platform/bounded_file.hpp"

namespace lv {

namespace {

// A value the game keeps is a number, a text or a list of them; a level more lets a wrong shape be
// named by the key it is set to, while deeper nesting would only cost stack in the parser.
constexpr int kMaxValueDepth = 2;
constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;
constexpr std::size_t kMaxLineLength = 16 * 1024;  // a drag of 100 points is under 2 000

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Fifteen digits print a limit such as 1234567 in full, where the stream's default of six would
// give 1.23457e+06.
std::string shown(double v) {
    std::ostringstream out;
    out << std::setprecision(15) << v;
    return out.str();
}

// Reads one numeric argument; returns an error message, empty on success.
std::string parseNumber(const std::string& word, const NumberRange& range, double* value) {
    char* end = nullptr;
    *value = std::strtod(word.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12px" leaves end on the 'p' and is
    // refused. An overflowing number comes back as infinity and is left to the range test.
    if (end == word.c_str() || *end != '\0' || std::isnan(*value)) return "'" + word + "' is not a number";
    if (!(*value >= range.min && *value <= range.max))
        return "'" + word + "' is not in the range " + shown(range.min) + " to " + shown(range.max);
    if (range.whole && *value != std::floor(*value)) return "'" + word + "' is not a whole number";
    return {};
}

// The ranges of a line's numbers: a command's fixed ones, with as many repeated groups as the
// line's count of numbers asks for; empty when that count does not fit.
std::vector<NumberRange> rangesFor(const Command& c, std::size_t count) {
    if (count == c.numbers.size()) return c.numbers;
    if (c.repeated.empty() || count < c.numbers.size()) return {};
    std::size_t extra = count - c.numbers.size();
    if (extra % c.repeated.size() != 0 || extra / c.repeated.size() > c.maxRepeats) return {};
    // The groups go in before the last fixed range, so a command with groups needs at least one
    // fixed number. With fixed ranges x, y, duration and groups of x, y, seven numbers leave extra
    // = 4, which is two groups: x, y, x, y, x, y, duration. Six leave 3, no multiple of 2, and
    // were refused above.
    std::vector<NumberRange> ranges(c.numbers.begin(), c.numbers.end() - 1);
    for (std::size_t k = 0; k < extra / c.repeated.size(); ++k)
        ranges.insert(ranges.end(), c.repeated.begin(), c.repeated.end());
    ranges.push_back(c.numbers.back());
    return ranges;
}

std::string countExpected(const Command& c) {
    std::string text = "expected " + std::to_string(c.numbers.size()) + " numbers";
    if (!c.repeated.empty())
        text += ", or " + std::to_string(c.repeated.size()) + " more for each further point, up to " +
                std::to_string(c.maxRepeats);
    return text;
}

// Parses the arguments of one line; returns an error message, empty on success.
std::string parseArgs(const Command& c, std::istringstream& in, Arguments* args) {
    std::vector<std::string> words;
    // A command that takes further groups reads one word past its most, so too many is refused.
    const std::size_t most = c.numbers.size() + c.repeated.size() * c.maxRepeats + (c.repeated.empty() ? 0 : 1);
    for (std::string word; words.size() < most && in >> word;) words.push_back(word);
    std::vector<NumberRange> ranges = rangesFor(c, words.size());
    if (ranges.empty() && !c.numbers.empty()) return countExpected(c);
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        double v = 0;
        if (std::string error = parseNumber(words[i], ranges[i], &v); !error.empty()) return error;
        args->numbers.push_back(v);
    }
    if (c.text && !(in >> args->text)) return "missing argument";
    if (!c.words.empty() && std::find(c.words.begin(), c.words.end(), args->text) == c.words.end())
        return "'" + args->text + "' is not one of the known words";
    if (c.json) {
        std::string rest;
        std::getline(in, rest);
        if (auto problem = parseJsonText(trim(rest), kMaxValueDepth, args->json)) return "value is " + *problem;
        return {};
    }
    std::string extra;
    if (in >> extra) return "unexpected '" + extra + "'";
    return {};
}

ScriptResult stop(int exitCode, int line, const std::string& error) {
    return {exitCode, line, "line " + std::to_string(line) + ": " + error};
}

}  // namespace

ScriptResult runScript(Harness& harness, std::istream& script) {
    int line = 0;
    std::string raw;
    while (std::getline(script, raw)) {
        ++line;
        if (raw.size() > kMaxLineLength)
            return stop(kScriptBadLine, line, "longer than " + std::to_string(kMaxLineLength) + " characters");
        std::string text = trim(raw.substr(0, raw.find('#')));
        if (text.empty()) continue;
        std::istringstream in(text);
        std::string word;
        in >> word;
        auto it = scriptCommands().find(word);
        if (it == scriptCommands().end()) return stop(kScriptBadLine, line, "unknown command '" + word + "'");
        const Command& command = it->second;
        Arguments args;
        if (std::string error = parseArgs(command, in, &args); !error.empty())
            return stop(kScriptBadLine, line, error);
        if (command.refuse)
            if (std::string error = command.refuse(harness, args); !error.empty())
                return stop(kScriptBadLine, line, error);
        if (std::string error = command.run(harness, args); !error.empty())
            return stop(command.failure == Failure::GameCheck ? kScriptCheckFailed : kScriptBadLine, line, error);
        if (command.then == Then::EndRun) return {kScriptDone, line, ""};
        if (command.then == Then::EndProcess) return {kScriptDone, line, "", true};
    }
    return {};
}

bool readScriptFile(const std::string& path, std::string& text, std::string& problem) {
    switch (readBoundedFile(path, kMaxScriptBytes, text, problem)) {
    case ReadResult::Read: return true;
    case ReadResult::Missing: problem = "no such file"; return false;
    case ReadResult::Failed: return false;
    }
    return false;
}

}  // namespace lv
