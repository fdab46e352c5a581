#include "app/script_runner.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "app/harness.hpp"
#include "shell/developer_hooks.hpp"

namespace lv {

namespace {

struct Command {
    std::size_t numbers = 0;  // how many numeric arguments
    bool text = false;        // one text argument (path, file or key)
    bool json = false;        // then the rest of the line as JSON
    std::vector<std::string> words;  // when set, the text argument must be one of these
    // Runs the command; returns an error message, empty on success.
    std::function<std::string(Harness&, const std::vector<double>&, const std::string&, const nlohmann::json&)> run;
};

using Args = std::vector<double>;
using Json = nlohmann::json;

std::string ok() { return {}; }

const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> table = {
        {"tap", {2, false, false, {}, [](Harness& h, const Args& a, const std::string&, const Json&) {
             h.tap({a[0], a[1]});
             return ok();
         }}},
        {"press", {2, false, false, {}, [](Harness& h, const Args& a, const std::string&, const Json&) {
             h.press({a[0], a[1]});
             return ok();
         }}},
        {"move", {2, false, false, {}, [](Harness& h, const Args& a, const std::string&, const Json&) {
             h.move({a[0], a[1]});
             return ok();
         }}},
        {"release", {2, false, false, {}, [](Harness& h, const Args& a, const std::string&, const Json&) {
             h.release({a[0], a[1]});
             return ok();
         }}},
        {"drag", {5, false, false, {}, [](Harness& h, const Args& a, const std::string&, const Json&) {
             h.drag({a[0], a[1]}, {a[2], a[3]}, a[4]);
             return ok();
         }}},
        {"wait", {1, false, false, {}, [](Harness& h, const Args& a, const std::string&, const Json&) {
             h.wait(a[0]);
             return ok();
         }}},
        {"tapclip", {0, true, false, {}, [](Harness& h, const Args&, const std::string& path, const Json&) {
             std::string error;
             h.tapClip(path, &error);
             return error;
         }}},
        {"key", {0, true, false, {"back"}, [](Harness& h, const Args&, const std::string&, const Json&) {
             h.backKey();
             return ok();
         }}},
        {"background", {0, false, false, {}, [](Harness& h, const Args&, const std::string&, const Json&) {
             h.background();
             return ok();
         }}},
        {"resume", {0, false, false, {}, [](Harness& h, const Args&, const std::string&, const Json&) {
             h.resume();
             return ok();
         }}},
        {"shot", {0, true, false, {}, [](Harness& h, const Args&, const std::string& file, const Json&) {
             std::string error;
             h.screenshot(file, &error);
             return error;
         }}},
        {"state", {0, true, false, {}, [](Harness& h, const Args&, const std::string& file, const Json&) {
             std::ofstream out(file, std::ios::trunc);
             out << h.hooks().state().dump(2) << "\n";
             out.close();
             return out ? ok() : "cannot write " + file;
         }}},
        {"set", {0, true, true, {}, [](Harness& h, const Args&, const std::string& key, const Json& value) {
             std::string error;
             h.hooks().set(key, value, &error);
             return error;
         }}},
        {"give", {1, false, false, {}, [](Harness& h, const Args& a, const std::string&, const Json&) {
             std::string error;
             h.hooks().give(static_cast<int>(a[0]), &error);
             return error;
         }}},
    };
    return table;
}

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Parses the arguments of one line; returns an error message, empty on success.
std::string parseArgs(const Command& c, std::istringstream& in, Args* numbers, std::string* text, Json* json) {
    for (std::size_t i = 0; i < c.numbers; ++i) {
        std::string word;
        if (!(in >> word)) return "expected " + std::to_string(c.numbers) + " numbers";
        char* end = nullptr;
        double v = std::strtod(word.c_str(), &end);
        if (end == word.c_str() || *end != '\0' || !std::isfinite(v)) return "'" + word + "' is not a number";
        numbers->push_back(v);
    }
    if (c.text && !(in >> *text)) return "missing argument";
    if (!c.words.empty() && std::find(c.words.begin(), c.words.end(), *text) == c.words.end())
        return "'" + *text + "' is not one of the known words";
    if (c.json) {
        std::string rest;
        std::getline(in, rest);
        *json = Json::parse(trim(rest), nullptr, false);
        if (json->is_discarded()) return "value is not JSON";
        return {};
    }
    std::string extra;
    if (in >> extra) return "unexpected '" + extra + "'";
    return {};
}

}  // namespace

ScriptResult runScript(Harness& harness, std::istream& script) {
    ScriptResult result;
    std::string raw;
    while (std::getline(script, raw)) {
        ++result.line;
        std::string line = trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        std::istringstream in(line);
        std::string word;
        in >> word;
        if (word == "quit") return {0, result.line, ""};
        auto it = commands().find(word);
        Args numbers;
        std::string text;
        Json json;
        std::string error = it == commands().end() ? "unknown command '" + word + "'"
                                                   : parseArgs(it->second, in, &numbers, &text, &json);
        if (!error.empty()) return {2, result.line, "line " + std::to_string(result.line) + ": " + error};
        error = it->second.run(harness, numbers, text, json);
        if (!error.empty()) return {1, result.line, "line " + std::to_string(result.line) + ": " + error};
    }
    result.line = 0;
    return result;
}

}  // namespace lv
