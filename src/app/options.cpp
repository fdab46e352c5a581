#include "app/options.hpp"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace lv {

namespace {

// A number from min to max. CLI::Range lets NaN through (it compares false with both ends) and
// calls a word "not in range"; this says which of the two is wrong.
CLI::Validator numberFrom(double min, double max) {
    auto shown = [](double v) {
        std::ostringstream out;
        out << v;
        return out.str();
    };
    std::string range = shown(min) + " to " + shown(max);
    return CLI::Validator(
        [min, max, range](std::string& text) -> std::string {
            char* end = nullptr;
            double v = std::strtod(text.c_str(), &end);
            if (text.empty() || *end != '\0' || std::isnan(v)) return "'" + text + "' is not a number";
            if (!(v >= min && v <= max)) return "'" + text + "' is not in the range " + range;
            return {};
        },
        "NUMBER from " + range);
}

}  // namespace

ParsedOptions parseOptions(int argc, char** argv) {
    Options o;
    CLI::App app{"Larkvane: find your way out of the house."};
    app.set_version_flag("--version", std::string("larkvane ") + LARKVANE_VERSION);
    app.add_option("--scale", o.scale, "Window size as a multiple of 800x480")->check(numberFrom(0.5, 6.0));
    app.add_flag("--fullscreen", o.fullscreen, "Fill the screen");
    app.add_flag("--mute", o.mute, "Play without sound");
    app.add_option("--save-dir", o.saveDir, "Folder for the saved game");
    app.add_option("--config", o.configFile, "JSON settings file")->check(CLI::ExistingFile);
    app.add_flag("--headless", o.headless, "Run without a window (with --script)");
    app.add_option("--script", o.script, "Command script for a headless run")->check(CLI::ExistingFile);
    app.add_flag("--trace-taps", o.traceTaps, "Write the point each tapclip taps to stderr (with --script)");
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
    if (o.traceTaps && !o.headless) {
        out.exitCode = 2;
        out.message = "--trace-taps goes with --headless and --script\n";
        return out;
    }
    out.options = o;
    return out;
}

}  // namespace lv
