#include "app/script_runner.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <istream>
#include <sstream>

#include "app/script_commands.hpp"

namespace lv {

namespace {

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::string shown(double v) {
    std::ostringstream out;
    out << std::setprecision(15) << v;
    return out.str();
}

// Reads one numeric argument; returns an error message, empty on success.
std::string parseNumber(const std::string& word, const NumberRange& range, double* value) {
    char* end = nullptr;
    *value = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0' || std::isnan(*value)) return "'" + word + "' is not a number";
    if (!(*value >= range.min && *value <= range.max))
        return "'" + word + "' is not in the range " + shown(range.min) + " to " + shown(range.max);
    if (range.whole && *value != std::floor(*value)) return "'" + word + "' is not a whole number";
    return {};
}

// Parses the arguments of one line; returns an error message, empty on success.
std::string parseArgs(const Command& c, std::istringstream& in, Arguments* args) {
    for (const NumberRange& range : c.numbers) {
        std::string word;
        if (!(in >> word)) return "expected " + std::to_string(c.numbers.size()) + " numbers";
        double v = 0;
        if (std::string error = parseNumber(word, range, &v); !error.empty()) return error;
        args->numbers.push_back(v);
    }
    if (c.text && !(in >> args->text)) return "missing argument";
    if (!c.words.empty() && std::find(c.words.begin(), c.words.end(), args->text) == c.words.end())
        return "'" + args->text + "' is not one of the known words";
    if (c.json) {
        std::string rest;
        std::getline(in, rest);
        args->json = nlohmann::json::parse(trim(rest), nullptr, false);
        if (args->json.is_discarded()) return "value is not JSON";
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
        if (std::string error = command.run(harness, args); !error.empty())
            return stop(command.failure == Failure::GameCheck ? kScriptCheckFailed : kScriptBadLine, line, error);
        if (command.then == Then::EndRun) return {kScriptDone, line, ""};
        if (command.then == Then::EndProcess) return {kScriptDone, line, "", true};
    }
    return {};
}

}  // namespace lv
