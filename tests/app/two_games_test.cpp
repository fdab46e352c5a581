// Each booted game has a progress record of its own, so nothing one records or clears reaches
// another running in the same process.
#include <gtest/gtest.h>

#include "support/game_fixture.hpp"

using namespace lv;
using namespace lv::test;

namespace {

TEST_F(GameTest, TwoGamesInOneProcessKeepTheirOwnProgress) {
    toMainView();
    set("Line_Done", true);
    set("OpenArr[1]", "true");
    HarnessSetup s;
    s.artDir = LARKVANE_ART_DIR;
    s.saveDir = scratch + "/other";
    std::string error;
    std::unique_ptr<Harness> other = Harness::boot(s, &error);
    ASSERT_TRUE(other) << error;
    MyVar& otherRecord = other->runtime().record();
    EXPECT_FALSE(otherRecord.Line_Done);
    EXPECT_FALSE(MyVar::isTrue(otherRecord.OpenArr, kTowerUnitSwitched));
    otherRecord.ShapeDone = true;
    other->runtime().game().playNow1();  // a new game there
    EXPECT_TRUE(record().Line_Done);
    EXPECT_TRUE(MyVar::isTrue(record().OpenArr, kTowerUnitSwitched));
    EXPECT_FALSE(record().ShapeDone);
}

}  // namespace
