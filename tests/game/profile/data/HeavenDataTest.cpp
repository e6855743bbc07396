/*
 * Checks the lookups of the heaven tables for buildings, butterflies, prices, drops and experience
 * levels. The fixture fills the tables with near-duplicates, such as repeated names and ids
 * differing in letter case, so each test can show which entry wins. Both tests call Init before
 * any lookup, and then compare the results with entries of the same tables.
 */
#include "game/profile/data/HeavenData.h"

#include <climits>
#include <gtest/gtest.h>

#include "game/profile/records/Heaven.h"
#include "tests/support/GameEnvironment.h"

namespace {

// Ids that differ only in letter case: butterflies find each other, buildings and prices do not.
class HeavenDataTest : public ::testing::Test {
protected:
    HeavenDataTest() {
        HeavenData::Tables tables;
        // The two experience tables differ in length so that the expected maximum of 3 can only
        // come from the first.
        tables.Exp = {std::make_shared<HeavenExp>(std::vector<int>{0, 5, 10}),
                      std::make_shared<HeavenExp>(std::vector<int>{0, 1})};
        // The second table does list "house" in lower case at 1, yet the expected price is 0, so
        // only the first table counts. The repeated tower shows that 70 wins over 80.
        tables.Prices = {std::make_shared<HeavenBuildingPrices>(
                             std::vector<HeavenBuildingPrice>{{"HOUSE", 500}, {"tower", 70}, {"tower", 80}}),
                         std::make_shared<HeavenBuildingPrices>(std::vector<HeavenBuildingPrice>{{"house", 1}})};
        tables.Buildings = {std::make_shared<Data::HeavenBuilding>("house", 0, 1),
                            std::make_shared<Data::HeavenBuilding>("tower", 2, 1),
                            std::make_shared<Data::HeavenBuilding>("shed", 0, 2)};
        tables.Butterflies = {std::make_shared<HeavenButterfly>("Butterfly_A", ButterflyType::Cute),
                              std::make_shared<HeavenButterfly>("butterfly_b", ButterflyType::Rare, 0,
                                                                ButterflyCategory::None, 0, ButterflySource::NewYear)};
        tables.Drops = {{ButterflyType::Rare, 2}, {ButterflyType::Cute, 5}, {ButterflyType::Rare, 9}};
        tables.ButterflyLevels = {0, 3, 6};
        // One sprite is enough for the new year source, because the usual source has no badge and
        // takes no place in this list.
        tables.SourceSprites = {"new_year_badge"};
        data = std::make_shared<HeavenData>(std::move(tables));
    }

    engine::GameEnvironment environment;
    std::shared_ptr<HeavenData> data;
};

TEST_F(HeavenDataTest, LookupsTakeTheFirstMatchInAuthoredOrder) {
    data->Init();
    EXPECT_EQ(data->GetButterfly("butterfly_a"), data->Butterfly()[0]);
    EXPECT_EQ(data->GetButterfly("BUTTERFLY_B"), data->Butterfly()[1]);
    EXPECT_EQ(data->GetButterfly("butterfly_c"), nullptr);

    const auto& buildings = data->GetAllBuildings();
    EXPECT_EQ(data->GetBuilding("house"), buildings[0]);
    EXPECT_EQ(data->GetBuilding("House"), nullptr);
    // With a number given, both name and number must match: the tower was built with 2, so asking
    // for 0 finds nothing.
    EXPECT_EQ(data->GetBuilding("tower", 2), buildings[1]);
    EXPECT_EQ(data->GetBuilding("tower", 0), nullptr);
    // A saved building is matched to its table entry by name. The cast below picks this overload
    // for the null case.
    const Dto::Profile::HeavenBuilding saved{"shed", true};
    EXPECT_EQ(data->GetBuilding(&saved), buildings[2]);
    EXPECT_EQ(data->GetBuilding(static_cast<const Dto::Profile::HeavenBuilding*>(nullptr)), nullptr);
    EXPECT_EQ(data->GetFirstLevelBuildings(),
              (std::vector<std::shared_ptr<Data::HeavenBuilding>>{buildings[0], buildings[2]}));

    EXPECT_EQ(data->GetBuildPrice(buildings[0].get()), 0);  // listed only as "HOUSE"
    EXPECT_EQ(data->GetBuildPrice(buildings[1].get()), 70);
    EXPECT_EQ(data->GetBuildPrice(buildings[2].get()), 0);
    EXPECT_EQ(data->GetBuildPrice(nullptr), 0);

    EXPECT_EQ(data->GetSource(data->Butterfly()[0].get()), "");  // Usual has no badge
    EXPECT_EQ(data->GetSource(data->Butterfly()[1].get()), "new_year_badge");
    EXPECT_EQ(data->GetSource(nullptr), "");
    // Rare is listed with 2 and again with 9, and the first entry is used; a type not listed gives
    // 0.
    EXPECT_EQ(data->GetButterflyDrop(ButterflyType::Rare), 2);
    EXPECT_EQ(data->GetButterflyDrop(ButterflyType::Epic), 0);
}

TEST_F(HeavenDataTest, NoLevelLiesPastEitherEndOfTheTables) {
    data->Init();
    // The maximum is the number of entries, not the last index: levels run from 0 to 2, so 2 is
    // the last level and 3 is already outside.
    EXPECT_EQ(data->MaxLevel(), 3);
    EXPECT_EQ(data->GetExpLevel(2), 10);
    // Outside the table the needed experience is INT_MAX, which no int can exceed, so callers get
    // a huge threshold instead of a failed read. A negative level is treated the same way.
    EXPECT_EQ(data->GetExpLevel(3), INT_MAX);
    EXPECT_EQ(data->GetExpLevel(-1), INT_MAX);
    EXPECT_TRUE(data->IsLastLevel(2));
    EXPECT_FALSE(data->IsLastLevel(1));
    // Butterfly levels follow the same rule with their own table {0, 3, 6}: index 2 gives 6 and is
    // the last.
    EXPECT_EQ(data->GetButterflyExpLevel(2), 6);
    EXPECT_EQ(data->GetButterflyExpLevel(3), INT_MAX);
    EXPECT_TRUE(data->IsButterflyLastLevel(2));
    EXPECT_FALSE(data->IsButterflyLastLevel(1));
}

}  // namespace
