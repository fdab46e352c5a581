#include "app/options.hpp"

#include <CLI/CLI.hpp>
#include <sstream>

namespace lv {

ParsedOptions parseOptions(int argc, char** argv) {
    Options o;
    CLI::App app{"Larkvane: find your way out of the house."};
    app.set_version_flag("--version", std::string("larkvane ") + LARKVANE_VERSION);
    app.add_option("--scale", o.scale, "Window size as a multiple of 800x480")->check(CLI::Range(0.5, 6.0));
    app.add_flag("--fullscreen", o.fullscreen, "Fill the screen");
    app.add_flag("--mute", o.mute, "Play without sound");
    app.add_option("--save-dir", o.saveDir, "Folder for the saved game");
    app.add_option("--config", o.configFile, "JSON settings file")->check(CLI::ExistingFile);
    app.add_flag("--headless", o.headless, "Run without a window (with --script)");
    app.add_option("--script", o.script, "Command script for a headless run")->check(CLI::ExistingFile);
    ParsedOptions out;
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        std::ostringstream text, err;
        // Help and version end well; any misuse of the command line is exit code 2.
        out.exitCode = app.exit(e, text, err) == 0 ? 0 : 2;
        out.message = text.str() + err.str();
        return out;
    }
    if (o.headless != !o.script.empty()) {
        out.exitCode = 2;
        out.message = "--headless and --script go together\n";
        return out;
    }
    out.options = o;
    return out;
}

}  // namespace lv
