/*
 * Reads a small made-up home table and checks how its rows are grouped, found and counted as
 * unlocked.
 */
#include "Data/TablesTest.h"
#include "Home/HomeDataManager.h"

namespace {

using testing::ElementsAre;
using HomeTable = TablesTest;

TEST_F(HomeTable, RowsJoinTheEarlierRowsThatBeginTheirId) {
    Give("HomeData", "id;type\n1;0\n101_0;0\n101;1\n1011;2\n101_1;0\n1011_1;0\n102;0\n101;2\nporch;1\n2;0");
    const HomeDataManager& table = HomeDataManager::Instance();

    // 101_0 is absent because it stands before the row 101. 1011_1 is listed because its id begins
    // with 101 as well as with 1011.
    EXPECT_THAT(table.MyHomeDataStruct2.at(101), ElementsAre("101_1", "1011_1"));
    EXPECT_THAT(table.MyHomeDataStruct.at(1).at(1).Styles, ElementsAre("1011_1"));
    EXPECT_TRUE(table.Find("101_0"));
    EXPECT_EQ(table.Find(101)->type, HomeData::kHairCurrency);

    table.Find(1011)->SetIsUnLock(true);
    const auto [unlocked, total] = table.GetFurnitureUnlockCountAndAllCount(1);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(total, 2) << "the free area counts in neither number";
    EXPECT_EQ(table.GetFurnitureUnlockCountAndAllCount(2).Total, 0);
}

}  // namespace
