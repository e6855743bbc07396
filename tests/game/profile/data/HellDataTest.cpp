/*
 * Checks the lookups of HellData against one small set of tables that each test builds afresh. The
 * fixture links building levels into chains, lists them in a deliberately mixed order and calls
 * Init before a test reads anything. The tests then cover searches by type, id and saved record,
 * prices by exact id, the walk along a chain of levels, and the ends of the experience table.
 */
#include "game/profile/data/HellData.h"

#include <climits>
#include <gtest/gtest.h>

#include "game/profile/records/Hell.h"
#include "tests/support/GameEnvironment.h"

namespace {

using Building = std::shared_ptr<Data::HellBuilding>;

// Two kinds of building: the forge's second level is listed before its first, the mill has
// three levels.
class HellDataTest : public ::testing::Test {
protected:
    HellDataTest() {
        // Levels are made from the top down because a building takes its next level as a
        // constructor argument. Making mill1 first would hand it a pointer that is still null and
        // cut the chain.
        mill3 = std::make_shared<Data::HellBuilding>("mill_3", 1, 2, 30, 60);
        mill2 = std::make_shared<Data::HellBuilding>("mill_2", 1, 1, 20, 60, 0, mill3);
        mill1 = std::make_shared<Data::HellBuilding>("mill_1", 1, 0, 10, 60, 0, mill2);
        forge2 = std::make_shared<Data::HellBuilding>("forge_2", 0, 1, 20, 60);
        forge1 = std::make_shared<Data::HellBuilding>("forge_1", 0, 0, 10, 60, 0, forge2);
        HellData::Tables tables;
        tables.Exp = {std::make_shared<HellExp>(std::vector<int>{0, 4, 8})};
        // mill_3 is left out and Forge_1 differs from forge_1 in one capital, so two kinds of
        // missing price can be tested.
        tables.Prices = {std::make_shared<HellBuildingPrices>(
            std::vector<HellBuildingPrice>{{"mill_1", 50}, {"mill_2", 150}, {"Forge_1", 999}, {"forge_2", 300}})};
        tables.Buildings = {forge2, mill1, forge1, mill2, mill3};
        data = std::make_shared<HellData>(std::move(tables));
        data->Init();
    }

    engine::GameEnvironment environment;
    Building mill1, mill2, mill3, forge1, forge2;
    std::shared_ptr<HellData> data;
};

TEST_F(HellDataTest, LookupsTakeTheFirstMatchInAuthoredOrder) {
    EXPECT_EQ(data->GetFirstBuildingByType(0), forge2);  // a level-1 record listed first
    EXPECT_EQ(data->GetFirstBuildingByType(1), mill1);
    EXPECT_EQ(data->GetFirstBuildingByType(7), nullptr);
    EXPECT_EQ(data->GetBuildingsByType(0), (std::vector<Building>{forge2, forge1}));
    EXPECT_TRUE(data->GetBuildingsByType(7).empty());
    // Both buildings of level 0 are returned, in the order of the list: mill1 stands before forge1
    // there.
    EXPECT_EQ(data->GetFirstLevelBuildings(), (std::vector<Building>{mill1, forge1}));

    EXPECT_EQ(data->GetBuilding("mill_2"), mill2);
    EXPECT_EQ(data->GetBuilding("Mill_2"), nullptr);
    Dto::Profile::HellBuilding saved;
    saved.Id = "forge_1";
    saved.BuildType = 1;  // copies of static data; only the id is read
    saved.Level = 2;
    EXPECT_EQ(data->GetBuilding(&saved), forge1);
    EXPECT_EQ(data->GetBuilding(static_cast<const Dto::Profile::HellBuilding*>(nullptr)), nullptr);

    EXPECT_EQ(data->GetBuildPrice(mill1.get()), 50);
    EXPECT_EQ(data->GetBuildPrice(mill2.get()), 150);  // each level has its own price
    EXPECT_EQ(data->GetBuildPrice(mill3.get()), 0);
    EXPECT_EQ(data->GetBuildPrice(forge1.get()), 0);  // listed only as "Forge_1"
    EXPECT_EQ(data->GetBuildPrice(nullptr), 0);
}

TEST_F(HellDataTest, AddListFollowsTheChainToItsTop) {
    std::vector<Building> list;
    HellData::AddList(list, mill3);
    EXPECT_EQ(list, std::vector<Building>{mill3});
    // AddList appends to what the list holds, so without this clear mill3 would appear twice.
    list.clear();
    HellData::AddList(list, mill1);
    EXPECT_EQ(list, (std::vector<Building>{mill1, mill2, mill3}));
    HellData::AddList(list, nullptr);
    EXPECT_EQ(list.size(), 3u);
}

TEST_F(HellDataTest, NoLevelLiesPastEitherEndOfTheTable) {
    // The table {0, 4, 8} has three entries, so the maximum level 3 is one past the last index, 2.
    // An index outside 0 to 2 gives INT_MAX, an amount of experience that no int can exceed.
    EXPECT_EQ(data->MaxLevel(), 3);
    EXPECT_EQ(data->GetExpLevel(1), 4);
    EXPECT_EQ(data->GetExpLevel(3), INT_MAX);
    EXPECT_EQ(data->GetExpLevel(-1), INT_MAX);
    EXPECT_TRUE(data->IsLastLevel(2));
    EXPECT_FALSE(data->IsLastLevel(1));
}

}  // namespace
