#pragma once
// The commands of headless scripts: the arguments each takes, the values they may have, what a
// failure of the command means and whether the run goes on after it.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace lv {

class Harness;

// The values a numeric argument may take; anything else is refused before the command runs.
struct NumberRange {
    double min = 0, max = 0;
    bool whole = false;  // an integer, such as an item number
};

// What it means when a command runs and reports an error.
enum class Failure {
    BadLine,    // the line cannot be applied: unknown key, wrong type, unwritable file
    GameCheck,  // the game is not as the script expects: the clip to tap cannot be tapped
};

// Where the run goes after the command.
enum class Then {
    NextLine,
    EndRun,      // the script ends here, with success
    EndProcess,  // the process must end at once, as a crash would
};

struct Arguments {
    std::vector<double> numbers;
    std::string text;
    nlohmann::json json;
};

struct Command {
    std::vector<NumberRange> numbers{};  // one range per numeric argument, in order
    // Further numbers in groups of these ranges, up to `maxRepeats` groups, stand before the last
    // of `numbers` (the further points of a drag's path, before its duration).
    std::vector<NumberRange> repeated{};
    std::size_t maxRepeats = 0;
    bool text = false;                   // then one text argument (path, file or key)
    bool json = false;                   // then the rest of the line as JSON
    std::vector<std::string> words{};    // when set, the text argument must be one of these
    Failure failure = Failure::BadLine;
    // When set, looks at the line against the game before it runs: an error here is a bad line.
    std::function<std::string(Harness&, const Arguments&)> refuse{};
    Then then = Then::NextLine;
    // Returns an error message, empty on success.
    std::function<std::string(Harness&, const Arguments&)> run{};
};

const std::map<std::string, Command>& scriptCommands();

}  // namespace lv
