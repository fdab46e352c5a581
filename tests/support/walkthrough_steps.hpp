#pragma once
// The steps of tests/scripts/walkthrough.script, to play one at a time with anything the test likes
// between them (Home and Continue, a check of the screen).
#include <string>
#include <vector>

namespace lv {
class Harness;
}

namespace lv::test {

// One block of the script: its `#` lines, then its commands; blocks are parted by blank lines.
struct WalkStep {
    std::string comment;  // the `#` lines, without their marks
    int line = 0;         // the block's first line in the file
    std::string text;     // the block as it stands, comments included
};

inline const std::string kWalkthroughScript = std::string(LARKVANE_TEST_SCRIPTS) + "/walkthrough.script";

// The script's steps in order; a block with no commands (the file's own notes) is not a step.
// An unreadable file is a test failure and no steps.
std::vector<WalkStep> readWalkthrough(const std::string& path);

// Runs one step through the script runner; a failure names the step and the line of the file.
bool playStep(Harness& harness, const WalkStep& step);

}  // namespace lv::test
