#include <gtest/gtest.h>

#include "state/my_var.hpp"

using namespace lv;

TEST(MyVar, ResetGivesFreshListsOfTheRightLength) {
    MyVar::reset_fun();
    liveRecord().FrmArr[4] = true;
    liveRecord().PaperArr[1] = 99;
    liveRecord().cframe = 7;
    MyVar::reset_fun();
    ASSERT_EQ(liveRecord().FrmArr.size(), 34u);
    for (std::size_t i = 0; i < liveRecord().FrmArr.size(); ++i) EXPECT_FALSE(liveRecord().FrmArr[i]);
    EXPECT_EQ(liveRecord().OpenArr.size(), 11u);
    EXPECT_EQ(liveRecord().BoxOpenArr.size(), 11u);
    EXPECT_EQ(liveRecord().PaperArr, (ItemTable{0, 21, 22, 27, 28, 29}));
    EXPECT_EQ(liveRecord().cframe, 1);
    EXPECT_FALSE(MyVar::isTrue(liveRecord().FrmArr, 4));
    EXPECT_FALSE(MyVar::isTrue(liveRecord().FrmArr, 99));
}

TEST(MyVar, FlagsAreSetAndReadByIndexWithinTheArray) {
    MyVar::reset_fun();
    MyVar::setFlag(liveRecord().OpenArr, kFrontDoorOpen, true);
    MyVar::setFlag(liveRecord().OpenArr, 0, true);   // the unused entry stays clear
    MyVar::setFlag(liveRecord().OpenArr, 11, true);  // beyond the array: nothing
    EXPECT_EQ(liveRecord().OpenArr, (FlagArr{false, false, false, false, false, false, false, false, false, false, true}));
    EXPECT_TRUE(MyVar::isTrue(liveRecord().OpenArr, kFrontDoorOpen));
    EXPECT_FALSE(MyVar::isTrue(liveRecord().OpenArr, kTowerUnitSwitched));
    MyVar::setFlag(liveRecord().OpenArr, kFrontDoorOpen, false);
    EXPECT_FALSE(MyVar::isTrue(liveRecord().OpenArr, kFrontDoorOpen));
    MyVar::reset_fun();
}
