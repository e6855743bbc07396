/*
 * Checks the lock that guards remote setting values, the log written when it closes, and the
 * handling of repeated types. Values live in a list searched by type, and writing works only
 * between UnLock and Lock.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/profile/data/GameSettingsData.h"

namespace {

using Remote = GameSettingsData::GameRemoteSettings;
using Types = Remote::ValuesTypes;

// Builds a small list with known values; the settings start locked, so the list is filled directly
// rather than through SetValue.
Remote TwoSettings() {
    Remote remote;
    remote.Values = {{Types::RateUsStage, 3}, {Types::InterType, 1}};
    return remote;
}

TEST(GameRemoteSettingsTest, WritesLandOnlyWhileUnlocked) {
    Remote remote = TwoSettings();
    EXPECT_FALSE(remote.IsCanWrite);
    remote.SetValue(Types::RateUsStage, 9);  // locked from the start
    EXPECT_EQ(remote.GetValue(Types::RateUsStage), 3);

    remote.UnLock();
    remote.SetValue(Types::RateUsStage, 7);
    // Writing changes existing entries only, so reading this type afterwards gives the default 0.
    remote.SetValue(Types::InterTime, 40);  // not listed: never added
    remote.Lock();

    engine::LogCapture log;
    remote.SetValue(Types::RateUsStage, 8);  // after the lock: ignored, silently
    EXPECT_EQ(remote.GetValue(Types::RateUsStage), 7);
    EXPECT_EQ(remote.GetValue(Types::InterTime), 0);
    EXPECT_FALSE(remote.Has(Types::InterTime));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(GameRemoteSettingsTest, LockLogsHeadingAndEachValueInListOrder) {
    Remote remote = TwoSettings();
    remote.UnLock();
    engine::LogCapture log;
    remote.Lock();
    const auto lines = log.Lines();
    // One heading plus two values makes three lines; the count is fatal because the lines are then
    // read by index.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Text, "Lock remote values : ");
    EXPECT_EQ(lines[1].Text, "RateUsStage:3");
    EXPECT_EQ(lines[2].Text, "InterType:1");
}

TEST(GameRemoteSettingsTest, CheckRefusesRepeatedTypes) {
    Remote remote;
    EXPECT_TRUE(remote.Check());
    // InterType appears at both ends with SkipTimer between them, so the check must find repeats
    // that are not neighbours.
    remote.Values = {{Types::InterType, 0}, {Types::SkipTimer, 1}, {Types::InterType, 2}};
    EXPECT_FALSE(remote.Check());
    EXPECT_EQ(remote.GetValue(Types::InterType), 0);  // the first entry counts
}

TEST(GameRemoteSettingsTest, NamesAreTheRemoteKeys) {
    EXPECT_EQ(ToString(Types::SkipTimer), "SkipTimer");
    EXPECT_EQ(ToString(Types::App_Open_interval_n), "App_Open_interval_n");
    EXPECT_EQ(ToString(Types::InterTime), "InterTime");
}

}  // namespace
