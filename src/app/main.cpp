// Larkvane: starts the game in a window, or runs a script headless.
#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "app/harness.hpp"
#include "app/options.hpp"
#include "app/script_runner.hpp"
#include "app/window_loop.hpp"
#include "platform/large_buffers.hpp"

namespace {

// Exit code 2 means the script could not be read and 1 that the game did not boot; otherwise the
// script's own code is passed on. Only the save folder and the settings file go into the setup, so
// the art folder stays at its default and the scale at 1.
int runHeadless(const lv::Options& o) {
    std::string text, problem;
    if (!lv::readScriptFile(o.script, text, problem)) {
        std::fprintf(stderr, "cannot read %s: %s\n", o.script.c_str(), problem.c_str());
        return 2;
    }
    std::istringstream script(text);
    lv::HarnessSetup setup;
    setup.saveDir = o.saveDir;
    setup.configFile = o.configFile;
    std::string error;
    auto harness = lv::Harness::boot(setup, &error);
    if (!harness) {
        std::fprintf(stderr, "larkvane: %s\n", error.c_str());
        return 1;
    }
    if (o.traceTaps) harness->traceTaps(&std::cerr);
    lv::ScriptResult r = lv::runScript(*harness, script);
    // SIGKILL cannot be caught: the process ends here, with nothing saved or cleaned up.
    if (r.killProcess) std::raise(SIGKILL);
    if (r.exitCode != 0) std::fprintf(stderr, "%s: %s\n", o.script.c_str(), r.message.c_str());
    return r.exitCode;
}

// A wait follows each step until a step returns false, which ends the run with code 0; a failed
// open gives 1.
int runWindow(const lv::Options& o) {
    std::string error;
    auto loop = lv::WindowLoop::open(o, &error);
    if (!loop) {
        std::fprintf(stderr, "larkvane: %s\n", error.c_str());
        return 1;
    }
    while (loop->step()) loop->waitForWork();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    lv::keepLargeBuffersMapped();
    lv::ParsedOptions parsed = lv::parseOptions(argc, argv);
    // Help and version arrive with code 0 and go to stdout, misuse with code 2 to stderr.
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    // parseOptions refuses --headless without --script, so a headless run has a script name here.
    return parsed.options->headless ? runHeadless(*parsed.options) : runWindow(*parsed.options);
}
