// The coordinate-only playthrough, with the game sent Home and continued from its save file after
// every step: whatever a step leaves must come back from the file alone, as a player would find it,
// neither the record a step leaves nor the one Continue brings back may put anything out of reach,
// and the game's own load must never refuse its save.
#include <gtest/gtest-spi.h>

#include <fstream>

#include "support/game_fixture.hpp"
#include "support/walkthrough_steps.hpp"

using namespace lv;
using namespace lv::test;

namespace {

class PlaythroughTest : public GameTest {
protected:
    std::string outOfReachText() {
        std::string text;
        for (const std::string& what : outOfReach()) text += "\n  " + what;
        return text;
    }
};

TEST_F(PlaythroughTest, ItsStepsAreTheBlocksWithCommandsEachWithItsCommentAndLine) {
    const std::string file = scratch + "/steps.script";
    std::ofstream(file) << "# notes only\n\n# First\n# and more\ntap 1 2\n\n\n# Second\nwait 5\n# inside\nwait 6\n";
    std::vector<WalkStep> steps = readWalkthrough(file);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].comment, "First and more");
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].comment, "Second");
    EXPECT_EQ(steps[1].line, 8);
    EXPECT_EQ(steps[1].text, "# Second\nwait 5\n# inside\nwait 6\n");
}

TEST_F(PlaythroughTest, AFailingStepNamesItselfAndTheLineOfTheFile) {
    WalkStep step{.comment = "Up the stairs", .line = 40, .text = "# Up the stairs\nwait 10\nexpect frame 7\n"};
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        EXPECT_FALSE(playStep(*h, step));
    }
    ASSERT_EQ(failures.size(), 1);
    const std::string message = failures.GetTestPartResult(0).message();
    EXPECT_NE(message.find("Up the stairs"), std::string::npos) << message;
    EXPECT_NE(message.find("line 42 of the file: frame is 1, not 7"), std::string::npos) << message;
}

TEST_F(PlaythroughTest, EveryStepHoldsOverHomeAndContinueAndLeavesEverythingInReachUpToTheEscapeScreen) {
    std::vector<WalkStep> steps = readWalkthrough(kWalkthroughScript);
    ASSERT_GT(steps.size(), 40u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        ASSERT_TRUE(playStep(*h, steps[i]));
        SCOPED_TRACE("after the step at line " + std::to_string(steps[i].line) + ": " + steps[i].comment);
        EXPECT_EQ(outOfReachText(), "") << "out of reach as the step left the game";
        EXPECT_EQ(ownSaveRefusal(), "") << "the game would refuse its own save";
        if (i + 1 == steps.size()) break;
        ASSERT_NO_FATAL_FAILURE(homeAndContinue(label()));
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(outOfReachText(), "") << "out of reach once continued";
    }
    ASSERT_EQ(label(), "finalpages");
    EXPECT_EQ(find("total_txt")->text(), std::to_string(game().score)) << "the escape screen shows the score";
    EXPECT_GT(game().score, 0);
}

}  // namespace
