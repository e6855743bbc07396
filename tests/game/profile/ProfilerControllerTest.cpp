#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/AtomicFile.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/utils/Utils.h"
#include "tests/game/profile/ProfileTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using ProfileTest::Launcher;

std::string Read(const std::filesystem::path& file) { return engine::ReadFile(file).value_or(""); }

void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

/// The document with its random id replaced, for comparison with a golden text.
std::string WithoutId(const std::string& document) {
    engine::Json json = engine::Json::parse(document);
    json["Id"] = "ID";
    return engine::DumpCompact(json);
}

std::string Golden(const std::string& name) {
    return engine::ReadFile(std::filesystem::path(PELGRIN_TEST_FIXTURES) / "profile" / name).value_or("(missing)");
}

/// PELGRIN_UPDATE_GOLDEN=1 rewrites the golden file instead (review the difference before committing it).
void ExpectGolden(const std::string& name, const std::string& actual) {
    if (std::getenv("PELGRIN_UPDATE_GOLDEN")) {
        std::ofstream(std::filesystem::path(PELGRIN_TEST_FIXTURES) / "profile" / name, std::ios::binary) << actual;
        return;
    }
    EXPECT_EQ(actual, Golden(name)) << name;
}

std::vector<std::string> KeptAside(const engine::TempFolder& folder) {
    std::vector<std::string> names;
    for (const std::string& name : folder.Names())
        if (name.starts_with("profile.wc.bad-")) names.push_back(name);
    return names;
}

// Fixed random draws keep the league table of the golden documents the same from run to run.
class ProfilerControllerTest : public ::testing::Test {
protected:
    ProfilerControllerTest() { engine::Random::Seed(17); }

    Launcher game;
};

TEST_F(ProfilerControllerTest, FirstLaunchWritesANewProfileAndTheNextLoadsItUnchanged) {
    game.Launch();
    const std::string first = Read(game.Document());
    ASSERT_FALSE(first.empty());
    ExpectGolden("new.wc", WithoutId(first));
    EXPECT_EQ(first.find('\n'), std::string::npos);
    EXPECT_EQ(game.Player().Id.size(), 36u);
    EXPECT_TRUE(PrefsHelper::LoadDefault(PrefsType::SoundOn, false));
    EXPECT_TRUE(PrefsHelper::LoadDefault(PrefsType::Vibration, false));

    const std::string id = game.Player().Id;
    game.Launch();
    EXPECT_EQ(game.Player().Id, id);
    EXPECT_EQ(Read(game.Document()), first);
}

TEST_F(ProfilerControllerTest, MidGameProfileKeepsItsLayout) {
    game.Launch();
    Core::Profile::Player& player = game.Player();
    player.Wallet.Add(WalletCurrencyType::Gold, 1234);
    player.Progress.Stages[0]->Complete();
    Core::Profile::Stage& second = *player.Progress.Stages[1];
    second.Buy(false);
    second.Levels[0]->Complete();
    second.Levels[1]->Complete();
    second.AddWorm(WormColorType::Orange, 2);
    second.Worms[1]->SetWanted("poster_1");
    second.SetRecordCount(StageRecordType::MiteHuntCrossbowCollect, 17);
    player.Hell.Level = 2;
    player.Shop.SetSale("pack_gold", 0.25f);
    player.Shop.GetPurchase("pack_gold")->Buy();
    player.Shop.SetAds("pack_gems", 2);
    player.Shop.GetPurchase("pack_gems")->SetOfferShowed();
    player.Shop.Offers[0]->SetCount(3);
    player.Drop();

    ExpectGolden("mid-game.wc", WithoutId(Read(game.Document())));
    const std::string saved = Read(game.Document());
    game.Launch();
    EXPECT_EQ(game.Player().Wallet.Get(WalletCurrencyType::Gold), 1234 - 100);  // stage 1 costs 100
    EXPECT_EQ(WithoutId(Read(game.Document())), WithoutId(saved));
}

TEST_F(ProfilerControllerTest, MissingAndExtraMembersReadAsTheirDefaults) {
    Write(game.Document(), Golden("sparse-input.wc"));
    game.Launch();
    EXPECT_EQ(game.Player().Id.size(), 36u);  // an empty id gets a fresh one
    EXPECT_EQ(game.Player().Wallet.Get(WalletCurrencyType::Gem), 0);
    ExpectGolden("sparse-output.wc", WithoutId(Read(game.Document())));
}

TEST_F(ProfilerControllerTest, MigratesAProfileLeftInThePreferences) {
    game.Launch();
    const std::string id = game.Player().Id;
    game.world.reset();
    Dto::Profile::Player old;
    old.Id = "migrated-id";
    old.Wallet = Dto::Profile::Wallet{{{WalletCurrencyType::Gold, 7}, {WalletCurrencyType::Gem, 1}}};
    PrefsHelper::Save(PrefsType::ProfileData, old);

    game.Launch();
    EXPECT_EQ(game.Player().Id, "migrated-id");
    EXPECT_EQ(game.Player().Wallet.Get(WalletCurrencyType::Gold), 7);
    EXPECT_FALSE(PrefsHelper::IsExist(PrefsType::ProfileData));
    EXPECT_NE(Read(game.Document()).find("migrated-id"), std::string::npos);
    EXPECT_NE(id, "migrated-id");
}

TEST_F(ProfilerControllerTest, ClosedSaveGateWritesNothingUntilOpened) {
    game.Launch();
    const std::string before = Read(game.Document());
    game.Controller().DisableSave(true);
    engine::LogCapture log;
    game.Player().Wallet.Add(WalletCurrencyType::Gold, 10);
    EXPECT_EQ(log.Count("Save profile"), 0);
    EXPECT_EQ(Read(game.Document()), before);
    game.Controller().DisableSave(false);
    game.Controller().Save();
    EXPECT_NE(Read(game.Document()).find("\"Gold\":10"), std::string::npos);
}

TEST_F(ProfilerControllerTest, FailedWriteIsLoggedAndKeepsThePlayer) {
    game.Launch();
    engine::FailAtomicWritesAt(engine::AtomicWriteStep::Replace);
    engine::LogCapture log;
    game.Player().Wallet.Add(WalletCurrencyType::Gold, 5);
    engine::FailAtomicWritesAt(engine::AtomicWriteStep::None);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[NONE_FATAL][SAVE_PROFILE]"), 1);
    EXPECT_EQ(game.Player().Wallet.Get(WalletCurrencyType::Gold), 5);
}

struct BadDocument {
    std::string Name;
    std::string (*Damage)(std::string);
};

class ProfilerControllerBadDocumentTest : public ::testing::TestWithParam<std::tuple<BadDocument, bool>> {
protected:
    Launcher game;
};

TEST_P(ProfilerControllerBadDocumentTest, EndsInTheBackupOrANewProfileWithTheBadFileKept) {
    const auto& [bad, withBackup] = GetParam();
    game.Launch();
    game.Player().Wallet.Add(WalletCurrencyType::Gold, 40);  // the previous save becomes the backup
    game.Player().Wallet.Add(WalletCurrencyType::Gold, 2);
    const std::string id = game.Player().Id;
    const std::filesystem::path backup = game.environment.Data() / "profile.wc.bak";
    ASSERT_TRUE(std::filesystem::exists(backup));
    if (!withBackup) std::filesystem::remove(backup);
    const std::string damaged = bad.Damage(Read(game.Document()));
    Write(game.Document(), damaged);

    engine::LogCapture log;
    EXPECT_NO_THROW(game.Launch());
    ASSERT_NE(ProfilerController::Current(), nullptr);
    if (withBackup) {
        EXPECT_EQ(game.Player().Id, id);
        EXPECT_EQ(game.Player().Wallet.Get(WalletCurrencyType::Gold), 40);
        EXPECT_TRUE(log.Contains("restored from its backup"));
    } else {
        EXPECT_NE(game.Player().Id, id);
        EXPECT_EQ(game.Player().Wallet.Get(WalletCurrencyType::Gem), 25);
    }
    const auto aside = KeptAside(game.environment.Data());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Read(game.environment.Data() / aside[0]), damaged);
    EXPECT_FALSE(Read(game.Document()).empty());
}

const BadDocument BadDocuments[] = {
    {"Truncated", [](std::string text) { return text.substr(0, text.size() / 2); }},
    {"ByteFlipped",
     [](std::string text) {
         text[text.find(':')] ^= 0x5a;
         return text;
     }},
    {"WrongTyped",
     [](std::string text) {
         const size_t at = text.find("\"Gem\":25");
         return text.replace(at, 8, "\"Gem\":\"25\"");
     }},
    {"Empty", [](std::string) { return std::string(); }},
};

INSTANTIATE_TEST_SUITE_P(Documents, ProfilerControllerBadDocumentTest,
                         ::testing::Combine(::testing::ValuesIn(BadDocuments), ::testing::Bool()),
                         [](const auto& tested) {
                             return std::get<0>(tested.param).Name +
                                    (std::get<1>(tested.param) ? "WithBackup" : "WithoutBackup");
                         });

}  // namespace
