/*
 * Checks how StageData chooses its active preset, price table and mechanic table, and how lookups
 * follow that choice. Stored preferences are written first, then the stage data is made, and
 * GetRemoveConfig applies the remote values last. The table-driven tests compare both the active
 * choice and what remains in the preference store. The last two tests use StagePrice and a preset
 * on their own, without StageData.
 */
#include <gtest/gtest.h>
#include <optional>

#include "engine/core/Log.h"
#include "game/core/storage/PrefsHelper.h"
#include "tests/game/profile/ProfileTestSupport.h"
#include "tests/support/GameEnvironment.h"

namespace {

using Remote = GameSettingsData::GameRemoteSettings;
using Types = Remote::ValuesTypes;

// Gives just the two remote values that these tests vary, the preset index and the price index.
Remote RemoteValues(int preset, int price) {
    Remote remote;
    remote.Values = {{Types::StagePreset, preset}, {Types::StagePrice, price}};
    return remote;
}

class StageDataTest : public ::testing::Test {
protected:
    engine::GameEnvironment environment;
};

TEST_F(StageDataTest, UsualPresetKeepsTheSavedNameElseTakesTheClampedRemoteIndex) {
    // With three presets the valid indexes are 0 to 2, so a remote 7 becomes 2 (UsualC) and -2
    // becomes 0 (UsualA). A saved name that still exists wins and the remote choice is refused
    // with an error. A saved name that matches no preset, such as Gone, gives way to the remote
    // index.
    struct Case {
        std::optional<std::string> savedName;
        int remote;
        std::string active;
        bool refused;
    } cases[] = {
        {std::nullopt, 7, "UsualC", false}, {std::nullopt, -2, "UsualA", false}, {std::nullopt, 1, "UsualB", false},
        {"UsualB", 0, "UsualB", true},      {"UsualB", 2, "UsualB", true},       {"Gone", 2, "UsualC", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedName.value_or("(none)") + " remote " + std::to_string(c.remote));
        // The cases share one preference store, so a name saved by the case before would decide
        // this one.
        engine::PreferenceStore::DeleteAll();
        if (c.savedName) PrefsHelper::Save(PrefsType::StageQueue, *c.savedName);
        const auto stages = ProfileTest::MakeStageData(3);
        // Capturing starts after the stage data is made, so the count below covers what
        // GetRemoveConfig logs.
        engine::LogCapture log;
        stages->GetRemoveConfig(RemoteValues(c.remote, 0));
        ASSERT_TRUE(stages->StageUsualPreset());
        EXPECT_EQ(stages->StageUsualPreset()->Name(), c.active);
        // The active name is written back, which also replaces a stale one: Gone becomes UsualC.
        EXPECT_EQ(PrefsHelper::Load<std::string>(PrefsType::StageQueue), c.active);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "Cant assign stage preset, its already assigned."),
                  c.refused ? 1 : 0);
        EXPECT_EQ(stages->StageDailyPreset()->Name(), "Daily");
    }
}

TEST_F(StageDataTest, PriceTableFollowsTheRemoteIndexAndMechanicTheSavedOne) {
    // Price and mechanic treat their keys differently. A usable remote price index becomes active
    // and is stored, while one that fits no table makes table 0 active and leaves the stored
    // number alone. The mechanic depends on its saved index, and the remote values here carry none
    // for it.
    struct Case {
        std::optional<int> savedPrice;
        int remotePrice;
        int activePrice;
        std::optional<int> storedPrice;
        std::optional<int> savedMechanic;
        int activeMechanic;
    } cases[] = {
        {1, 5, 0, 1, std::nullopt, 0},  // Setup picks 1, the remote 5 falls back to 0 unsaved
        {1, 1, 1, 1, 4, 0},             // a saved mechanic out of range: table 0, key kept
        {std::nullopt, 1, 1, 1, 1, 1},
        {std::nullopt, -1, 0, 0, std::nullopt, 0},  // Setup saved the missing key's 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("remote price " + std::to_string(c.remotePrice));
        engine::PreferenceStore::DeleteAll();
        // The saved indexes have to be in the store before the stage data is made, because Setup
        // picks from them.
        if (c.savedPrice) PrefsHelper::Save(PrefsType::StagePrice, *c.savedPrice);
        if (c.savedMechanic) PrefsHelper::Save(PrefsType::StageMechanic, *c.savedMechanic);
        const auto stages = ProfileTest::MakeStageData(1, 2, 2, 2);
        stages->GetRemoveConfig(RemoteValues(0, c.remotePrice));
        EXPECT_EQ(stages->StagePrice()->Number(), c.activePrice);
        EXPECT_EQ(stages->StageMechanic()->Number(), c.activeMechanic);
        // Existence is checked apart from the value, since a missing key loads as 0 and would look
        // like a stored 0.
        EXPECT_EQ(PrefsHelper::IsExist(PrefsType::StagePrice), c.storedPrice.has_value());
        if (c.storedPrice) {
            EXPECT_EQ(PrefsHelper::Load<int>(PrefsType::StagePrice), *c.storedPrice);
        }
        if (c.savedMechanic) {
            EXPECT_EQ(PrefsHelper::Load<int>(PrefsType::StageMechanic), *c.savedMechanic);
        }
    }
}

TEST_F(StageDataTest, SetupWithoutDefaultsSelectsNothing) {
    StageData empty;
    engine::LogCapture log;
    // Setup on data without defaults has to return normally, leaving one error in the log and no
    // selection behind.
    empty.Setup();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No Default usual queue !"), 1);
    EXPECT_FALSE(empty.StageDailyPreset());
    EXPECT_FALSE(empty.StagePrice());
}

TEST_F(StageDataTest, LookupsSearchTheActiveUsualPreset) {
    const auto stages = ProfileTest::MakeStageData(2, 2);
    stages->GetRemoveConfig(RemoteValues(1, 0));  // UsualB: stages B0, B1
    EXPECT_EQ(stages->GetStageQueueNumber(), 1);
    EXPECT_EQ(stages->GetStage(1)->Name(), "B1");
    EXPECT_EQ(stages->GetStage(2), nullptr);
    // Ten levels come from the two stages of UsualB; the stages of UsualA and of the daily preset
    // are not counted.
    EXPECT_EQ(stages->GetAllLevels().size(), 10u);
    EXPECT_EQ(stages->GetLevel("Level_B1_Bonus")->LevelType(), LevelType::Bonus);
    EXPECT_EQ(stages->GetLevel("Level_A0_1"), nullptr);  // only in the other usual preset
    // GetLevelByName reaches the usual presets that are not active, where GetLevel finds nothing.
    EXPECT_NE(stages->GetLevelByName("Level_A0_1"), nullptr);
    EXPECT_EQ(stages->GetLevel("Level_D0_Bonus"), nullptr);  // only in the daily preset
    // Despite its name this returns a whole usual preset, found by the preset's name.
    EXPECT_EQ(stages->GetStageByName("UsualA"), stages->StageUsualPresets()[0].get());
    // Level names count from 1 and level numbers from 0, so the name ending in 3 has number 2.
    EXPECT_EQ(stages->GetLevelNumber(*stages->GetStage(0), "Level_B0_3"), 2);
}

TEST(StagePriceTest, PricesOfListedUnlistedAndLaterStages) {
    // Stage 3 is listed twice and the first price, 300, wins. Stages 0 and 2 are gaps below the
    // highest listed stage and cost 0, while 4 and 5 lie above it and take the default 500.
    const StagePrice prices({{1, 100}, {3, 300}, {3, 999}}, 500);
    const int expected[] = {0, 100, 0, 300, 500, 500};
    for (int stage = 0; stage < 6; ++stage) EXPECT_EQ(prices.GetPrice(stage, true), expected[stage]) << stage;
    // With false the default is not applied, so a stage past the list costs 0.
    EXPECT_EQ(prices.GetPrice(4, false), 0);
    EXPECT_TRUE(prices.HasPrice(3));
    EXPECT_FALSE(prices.HasPrice(2));
}

TEST(StagePresetTest, NextStageAndStagesOutsideThePreset) {
    const auto preset = ProfileTest::MakePreset("P", {ProfileTest::MakeStage("S0"), ProfileTest::MakeStage("S1")});
    const auto stranger = ProfileTest::MakeStage("Stranger");
    engine::LogCapture log;
    EXPECT_EQ(preset->GetNextStage(preset->Stages()[0].get()), preset->Stages()[1].get());
    EXPECT_EQ(preset->GetNextStage(preset->Stages()[1].get()), nullptr);
    // Reaching the end of the preset is an ordinary result and logs nothing, unlike asking about a
    // stage that is not in it.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(preset->GetNextStage(stranger.get()), nullptr);
    EXPECT_TRUE(log.Contains("Stage not exist, current number : -1 Name Stranger"));
    EXPECT_FALSE(preset->HasStage(stranger.get()));

    // Setting index 3 in a preset of two stages grows it to four and leaves index 2 null. Searches
    // by stage must therefore cope with empty places.
    preset->Set(3, stranger);
    EXPECT_EQ(preset->Stages().size(), 4u);
    EXPECT_EQ(preset->GetStageByNumber(2), nullptr);
    EXPECT_EQ(preset->GetStageNumber(stranger.get()), 3);
}

}  // namespace
