#include "app/script_commands.hpp"

#include <vector>

#include "app/harness.hpp"
#include "platform/device_sdl.hpp"
#include "platform/whole_file.hpp"
#include "shell/ads.hpp"
#include "shell/developer_hooks.hpp"
#include "shell/winnability.hpp"
#include "state/views.hpp"

namespace lv {

namespace {

// A finger may leave the stage by up to a stage's size, as a drag past the window's edge does.
constexpr NumberRange kX{-Stage::kWidth, 2 * Stage::kWidth};
constexpr NumberRange kY{-Stage::kHeight, 2 * Stage::kHeight};
// Up to a day of game time: longer is a typing slip, and would keep the clock busy for ever.
constexpr NumberRange kDurationMs{0, 86'400'000};
constexpr NumberRange kItem{1, kItems, true};
// As many notches as one wheel event of the window may turn.
constexpr NumberRange kNotches{-kMaxWheelNotches, kMaxWheelNotches, true};
constexpr std::size_t kMorePathPoints = 98;  // a drag's path has up to 100 points

Point at(const Arguments& a, std::size_t first) { return {a.numbers[first], a.numbers[first + 1]}; }

// The points of a drag: every pair of numbers before the duration.
std::vector<Point> path(const Arguments& a) {
    std::vector<Point> points;
    for (std::size_t i = 0; i + 1 < a.numbers.size(); i += 2) points.push_back(at(a, i));
    return points;
}

// The value that `key`, "name" or "name[i]", has in the state dump; null when there is none.
const nlohmann::json* stateValue(const nlohmann::json& state, const std::string& key) {
    std::string name = key;
    std::size_t index = 0;
    bool indexed = false;
    if (auto open = key.find('['); open != std::string::npos && key.back() == ']') {
        std::string digits = key.substr(open + 1, key.size() - open - 2);
        if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
            return nullptr;
        name = key.substr(0, open);
        index = std::stoul(digits);
        indexed = true;
    }
    auto it = state.find(name);
    if (it == state.end()) return nullptr;
    if (!indexed) return &*it;
    if (!it->is_array() || index >= it->size()) return nullptr;
    return &(*it)[index];
}

std::string ok() { return {}; }

}  // namespace

const std::map<std::string, Command>& scriptCommands() {
    static const std::map<std::string, Command> table = {
        {"tap", {.numbers = {kX, kY}, .run = [](Harness& h, const Arguments& a) {
                     h.tap(at(a, 0));
                     return ok();
                 }}},
        {"press", {.numbers = {kX, kY}, .run = [](Harness& h, const Arguments& a) {
                       h.press(at(a, 0));
                       return ok();
                   }}},
        {"move", {.numbers = {kX, kY}, .run = [](Harness& h, const Arguments& a) {
                      h.move(at(a, 0));
                      return ok();
                  }}},
        {"release", {.numbers = {kX, kY}, .run = [](Harness& h, const Arguments& a) {
                         h.release(at(a, 0));
                         return ok();
                     }}},
        {"wheel", {.numbers = {kX, kY, kNotches}, .run = [](Harness& h, const Arguments& a) {
                       h.wheel(at(a, 0), static_cast<int>(a.numbers[2]));
                       return ok();
                   }}},
        {"drag", {.numbers = {kX, kY, kX, kY, kDurationMs}, .repeated = {kX, kY}, .maxRepeats = kMorePathPoints,
                  .run = [](Harness& h, const Arguments& a) {
                      h.drag(path(a), a.numbers.back());
                      return ok();
                  }}},
        {"wait", {.numbers = {kDurationMs}, .run = [](Harness& h, const Arguments& a) {
                      h.wait(a.numbers[0]);
                      return ok();
                  }}},
        {"tapclip", {.text = true, .failure = Failure::GameCheck, .run = [](Harness& h, const Arguments& a) {
                         std::string error;
                         h.tapClip(a.text, &error);
                         return error;
                     }}},
        {"key", {.text = true, .words = {"back", "h"}, .run = [](Harness& h, const Arguments& a) {
                     if (a.text == "h")
                         h.showTappableKey();
                     else
                         h.backKey();
                     return ok();
                 }}},
        {"background", {.run = [](Harness& h, const Arguments&) {
                            h.background();
                            return ok();
                        }}},
        {"resume", {.run = [](Harness& h, const Arguments&) {
                        h.resume();
                        return ok();
                    }}},
        {"shot", {.text = true, .run = [](Harness& h, const Arguments& a) {
                      std::string error;
                      h.screenshot(a.text, &error);
                      return error;
                  }}},
        {"state", {.text = true, .run = [](Harness& h, const Arguments& a) {
                       std::string error;
                       writeWholeFile(a.text, h.hooks().state().dump(2) + "\n", &error);
                       return error;
                   }}},
        // Checks one value of the state dump, so a script fails where the game stops being as planned.
        {"expect", {.text = true, .json = true, .failure = Failure::GameCheck,
                    .refuse = [](Harness& h, const Arguments& a) {
                        return stateValue(h.hooks().state(), a.text) ? ok() : "no '" + a.text + "' in the game's state";
                    },
                    .run = [](Harness& h, const Arguments& a) {
                        nlohmann::json state = h.hooks().state();
                        const nlohmann::json& value = *stateValue(state, a.text);
                        return value == a.json ? ok() : a.text + " is " + value.dump() + ", not " + a.json.dump();
                    }}},
        {"set", {.text = true, .json = true, .run = [](Harness& h, const Arguments& a) {
                     std::string error;
                     h.hooks().set(a.text, a.json, &error);
                     return error;
                 }}},
        {"give", {.numbers = {kItem}, .run = [](Harness& h, const Arguments& a) {
                      std::string error;
                      h.hooks().give(static_cast<int>(a.numbers[0]), &error);
                      return error;
                  }}},
        // Fails while anything not yet taken or opened is out of reach, naming all of it.
        {"winnable", {.failure = Failure::GameCheck, .run = [](Harness& h, const Arguments&) {
                          std::string lost;
                          const WinnabilityCheck check(h.runtime().library());
                          for (const std::string& l : check.outOfReach(h.runtime().record(), h.runtime().game().inventory().held()))
                              lost += (lost.empty() ? "out of reach: " : "; ") + l;
                          return lost;
                      }}},
        // Closes the game as the window's close button does: what must survive is saved.
        {"quit", {.then = Then::EndRun, .run = [](Harness& h, const Arguments&) {
                      h.runtime().shutdown();
                      return ok();
                  }}},
        // Ends the process without saving, as a crash would; the caller does the ending.
        {"kill", {.then = Then::EndProcess, .run = [](Harness&, const Arguments&) { return ok(); }}},
    };
    return table;
}

}  // namespace lv
