/*
 * Checks that reset_fun restores the record's lists and numbers to their starting state, and that
 * the flag helpers tolerate indexes outside the usable entries.
 */
#include <gtest/gtest.h>

#include "state/my_var.hpp"

using namespace lv;

TEST(MyVar, ResetGivesFreshListsOfTheRightLength) {
    MyVar r;
    // One flag, one item table entry and one plain number are spoiled, so the reset has to restore
    // each kind.
    r.FrmArr[4] = true;
    r.PaperArr[1] = 99;
    r.cframe = 7;
    r.reset_fun();
    ASSERT_EQ(r.FrmArr.size(), 34u);
    for (std::size_t i = 0; i < r.FrmArr.size(); ++i) EXPECT_FALSE(r.FrmArr[i]);
    EXPECT_EQ(r.OpenArr.size(), 11u);
    EXPECT_EQ(r.BoxOpenArr.size(), 11u);
    EXPECT_EQ(r.PaperArr, (ItemTable{0, 21, 22, 27, 28, 29}));
    EXPECT_EQ(r.cframe, 1);
    EXPECT_FALSE(MyVar::isTrue(r.FrmArr, 4));
    EXPECT_FALSE(MyVar::isTrue(r.FrmArr, 99));
}

TEST(MyVar, FlagsAreSetAndReadByIndexWithinTheArray) {
    MyVar r;
    MyVar::setFlag(r.OpenArr, kFrontDoorOpen, true);
    MyVar::setFlag(r.OpenArr, 0, true);   // the unused entry stays clear
    MyVar::setFlag(r.OpenArr, 11, true);  // beyond the array: nothing
    // Eleven entries with the last one set, so kFrontDoorOpen is index 10, the highest that
    // setFlag accepts here.
    EXPECT_EQ(r.OpenArr, (FlagArr{false, false, false, false, false, false, false, false, false, false, true}));
    EXPECT_TRUE(MyVar::isTrue(r.OpenArr, kFrontDoorOpen));
    EXPECT_FALSE(MyVar::isTrue(r.OpenArr, kTowerUnitSwitched));
    MyVar::setFlag(r.OpenArr, kFrontDoorOpen, false);
    EXPECT_FALSE(MyVar::isTrue(r.OpenArr, kFrontDoorOpen));
}
