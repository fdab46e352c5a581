#pragma once
// Headless scripted sessions: one command a line, run against the harness.
#include <iosfwd>
#include <string>

namespace lv {

class Harness;

// Exit codes of a headless run.
inline constexpr int kScriptDone = 0;
inline constexpr int kScriptCheckFailed = 1;  // the game is not as a line expects it
inline constexpr int kScriptBadLine = 2;      // a line cannot be understood or applied

struct ScriptResult {
    int exitCode = kScriptDone;
    int line = 0;         // line of the failure, or of `quit` or `kill`
    std::string message;  // "line N: reason"
    // `kill`: the caller must end the process at once, saving nothing and running no destructors.
    bool killProcess = false;
};

// Runs `script` line by line; a line longer than 16 KB stops the run as a bad line.
ScriptResult runScript(Harness& harness, std::istream& script);

// Reads the script at `path` whole, so a device, a FIFO or a huge file cannot stall or fill the
// run: a regular file of at most 16 MB. False with `problem` saying why otherwise.
bool readScriptFile(const std::string& path, std::string& text, std::string& problem);

}  // namespace lv
