#include <gtest/gtest.h>

#include "state/my_var.hpp"

using namespace lv;

TEST(MyVar, ResetGivesFreshListsOfTheRightLength) {
    MyVar::reset_fun();
    MyVar::FrmArr[4] = true;
    MyVar::PaperArr[1] = 99;
    MyVar::cframe = 7;
    MyVar::reset_fun();
    ASSERT_EQ(MyVar::FrmArr.size(), 34u);
    for (std::size_t i = 0; i < MyVar::FrmArr.size(); ++i) EXPECT_FALSE(MyVar::FrmArr[i]);
    EXPECT_EQ(MyVar::OpenArr.size(), 11u);
    EXPECT_EQ(MyVar::BoxOpenArr.size(), 11u);
    EXPECT_EQ(MyVar::PaperArr, (ItemTable{0, 21, 22, 27, 28, 29}));
    EXPECT_EQ(MyVar::cframe, 1);
    EXPECT_FALSE(MyVar::isTrue(MyVar::FrmArr, 4));
    EXPECT_FALSE(MyVar::isTrue(MyVar::FrmArr, 99));
}

TEST(MyVar, FlagsAreSetAndReadByIndexWithinTheArray) {
    MyVar::reset_fun();
    MyVar::setFlag(MyVar::OpenArr, kFrontDoorOpen, true);
    MyVar::setFlag(MyVar::OpenArr, 0, true);   // the unused entry stays clear
    MyVar::setFlag(MyVar::OpenArr, 11, true);  // beyond the array: nothing
    EXPECT_EQ(MyVar::OpenArr, (FlagArr{false, false, false, false, false, false, false, false, false, false, true}));
    EXPECT_TRUE(MyVar::isTrue(MyVar::OpenArr, kFrontDoorOpen));
    EXPECT_FALSE(MyVar::isTrue(MyVar::OpenArr, kTowerUnitSwitched));
    MyVar::setFlag(MyVar::OpenArr, kFrontDoorOpen, false);
    EXPECT_FALSE(MyVar::isTrue(MyVar::OpenArr, kFrontDoorOpen));
    MyVar::reset_fun();
}
