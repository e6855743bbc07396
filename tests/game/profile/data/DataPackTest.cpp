/*
 * Loads the real data tables and checks that they are complete and agree with each other, then
 * checks the field order of the root object. The first test follows the loading path: load the
 * root asset, initialise it, fetch the remote settings, and only then look into the single tables.
 * A log captured around all of this turns any reported error or warning into a failure.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/profile/data/Data.h"
#include "tests/support/GameEnvironment.h"

namespace {

// The shipped tables: they load cleanly and hold what the road of a first run needs.
TEST(DataPackTest, ShippedTablesLoadCompleteAndConsistent) {
    engine::GameEnvironment environment;
    engine::World world;
    // Capturing must start before the load, or messages logged while the tables are read would be
    // missed.
    engine::LogCapture log;
    const auto data = LoadDataAsset<Data::Data>("Worm/Data/Data");
    ASSERT_TRUE(data);
    data->Init();
    data->GetRemoveConfig();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);

    auto& remote = data->SettingsData().RemoveSettings();
    EXPECT_EQ(remote.Values.size(), 23u);
    EXPECT_TRUE(remote.Check());
    EXPECT_FALSE(data->SettingsData().GetEventKey("purchase").empty());

    const StageData& stages = data->StageData();
    ASSERT_TRUE(stages.StageUsualPreset() && stages.StageDailyPreset() && stages.StageNewYearPreset());
    ASSERT_TRUE(stages.StagePrice() && stages.StageMechanic() && stages.DefaultMechanic());
    ASSERT_GE(stages.StageUsualPreset()->Stages().size(), 2u);
    for (const auto& stage : stages.StageUsualPreset()->Stages()) {
        SCOPED_TRACE(stage->Name());
        // A fatal check, since the lines below read indexes 0 to 4. The expected layout is four
        // usual levels followed by one bonus level.
        ASSERT_EQ(stage->GetLevelsCount(), 5);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(stage->GetLevel(i)->LevelType(), LevelType::Usual);
        EXPECT_EQ(stage->GetLevel(4)->LevelType(), LevelType::Bonus);
        for (const auto& level : stage->GetLevels()) EXPECT_TRUE(level->SceneName().starts_with("Level_"));
    }

    EXPECT_FALSE(data->WormData().Skins().empty());
    EXPECT_FALSE(data->AudioData().DefaultClickSound().empty());
    EXPECT_FALSE(data->LocalizationData().Values.empty());
    ASSERT_FALSE(data->WantedData().Wanted().empty());
    const Data::Wanted& poster = *data->WantedData().Wanted().front();
    // Compares addresses: the lookup must return the very object in the list, which also means no
    // earlier poster shares its id.
    EXPECT_EQ(data->WantedData().Find(poster.Id()), &poster);
    EXPECT_LT(poster.GemMin(), poster.GemMax());
    EXPECT_NE(data->CommonData().GetCurrencyIcon(WalletCurrencyType::Gem), nullptr);
    // Walks the enum by number up to ButterflyMythic, so each value in that range needs a preview.
    // A kind added after it is not covered unless this bound moves.
    for (int kind = 0; kind <= static_cast<int>(PurchaseType::ButterflyMythic); ++kind)
        EXPECT_NE(data->CommonData().GetPurchasePreview(static_cast<PurchaseType>(kind)), nullptr)
            << "reward kind " << kind;
    EXPECT_FALSE(data->DefaultSettings().AssetPath().empty());
    EXPECT_FLOAT_EQ(data->DefaultSettings().fixedDeltaTime, 0.01f);
}

TEST(DataPackTest, TheRootNamesItsTablesInTheirOrder) {
    engine::FieldNames names;
    // Passes a name collector to a default-built root, so no asset has to be loaded. The vector
    // comparison fails on a missing, extra or moved name.
    Data::Data().Fields(names);
    EXPECT_EQ(names.Names,
              (std::vector<std::string_view>{"_settingsData", "_stageData", "_localizationData", "_wormData",
                                             "_hellData", "_heavenData", "_shopData", "_audioData", "_fruitData",
                                             "_wantedData", "_rewardChestData", "_snakeLeagueData", "_newYearEventData",
                                             "_commonData", "_defaultSettings"}));
}

}  // namespace
