/*
 * Splits a script file into steps at its blank lines and plays them one at a time. readWalkthrough
 * keeps each block's text together with its first line number, and playStep hands that text to the
 * script runner, using the number to turn a failure's position back into a line of the file.
 */
#include "support/walkthrough_steps.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/script_runner.hpp"

namespace lv::test {

namespace {

constexpr int kMostLines = 20'000;  // far beyond any playthrough: a runaway file stops here

// Skipping "\r" keeps a blank line with a Windows line ending from counting as a command.
bool isCommand(const std::string& line) {
    auto first = line.find_first_not_of(" \t\r");
    return first != std::string::npos && line[first] != '#';
}

// Strips leading blanks and marks, so "## Open the door" gives "Open the door" and a bare "#"
// gives "".
std::string commentOf(const std::string& line) {
    auto text = line.find_first_not_of(" \t#");
    return text == std::string::npos ? "" : line.substr(text);
}

}  // namespace

std::vector<WalkStep> readWalkthrough(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    std::vector<WalkStep> steps;
    WalkStep block;
    bool commands = false;
    // Drops a block without commands, so several blank lines in a row add no steps.
    auto close = [&] {
        if (commands) steps.push_back(block);
        block = {};
        commands = false;
    };
    std::string raw;
    for (int n = 1; std::getline(in, raw); ++n) {
        if (n > kMostLines) {
            ADD_FAILURE() << path << " has more than " << kMostLines << " lines";
            return {};
        }
        if (raw.find_first_not_of(" \t\r") == std::string::npos) {
            close();
            continue;
        }
        if (block.text.empty()) block.line = n;
        block.text += raw + "\n";
        if (isCommand(raw)) {
            commands = true;
        } else if (!commands) {
            block.comment += (block.comment.empty() ? "" : " ") + commentOf(raw);
        }
    }
    // The last block may end with the file instead of a blank line.
    close();
    return steps;
}

bool playStep(Harness& harness, const WalkStep& step) {
    std::istringstream in(step.text);
    ScriptResult r = runScript(harness, in);
    if (r.exitCode == kScriptDone) return true;
    // The runner counts the block's lines from 1; the file's line is the one to look at.
    ADD_FAILURE() << "step at line " << step.line << " (" << step.comment << "): line " << step.line + r.line - 1
                  << " of the file: " << r.message.substr(r.message.find(": ") + 2);
    return false;
}

}  // namespace lv::test
