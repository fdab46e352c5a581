#pragma once
// The command line of the game binary.
#include <optional>
#include <string>

namespace lv {

struct Options {
    double scale = 1.5;  // window pixels per design unit
    bool fullscreen = false;
    bool mute = false;
    std::string saveDir;     // empty: the platform's preference folder
    std::string configFile;  // empty: built-in defaults
    bool headless = false;
    std::string script;      // headless script file
    bool traceTaps = false;  // write the point of every tapclip as a `tap X Y` line to stderr
};

struct ParsedOptions {
    std::optional<Options> options;  // empty when the program should exit
    int exitCode = 0;
    std::string message;  // help, version or error text for the terminal
};

ParsedOptions parseOptions(int argc, char** argv);

}  // namespace lv
