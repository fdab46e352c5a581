#pragma once
// Headless scripted sessions: one command a line, run against the harness.
#include <iosfwd>
#include <string>

namespace lv {

class Harness;

struct ScriptResult {
    int exitCode = 0;     // 0 done, 2 bad script line, 1 a command failed
    int line = 0;         // line of the failure
    std::string message;  // "line N: reason"
};

ScriptResult runScript(Harness& harness, std::istream& script);

}  // namespace lv
