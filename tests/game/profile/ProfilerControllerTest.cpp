/*
 * Tests how the profile is loaded, saved, migrated and recovered by launching the whole game over
 * a temporary data folder. Most tests follow one pattern: launch, change the player so that a save
 * is made, drop the world, alter the document, its backup or the preference record, then launch
 * again and compare the player and the files. Files set aside under a "profile.wc.bad-" name show
 * which text a launch refused or replaced. The world has to be gone before the files are altered,
 * and random draws are seeded before the first launch where the result depends on them.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/AtomicFile.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/utils/Utils.h"
#include "tests/game/profile/ProfileTestSupport.h"
#include "tests/support/Fixtures.h"
#include "tests/support/KilledMidWrite.h"

namespace {

using ProfileTest::Launcher;

// A file that cannot be read gives an empty string, so a test that compares two reads should first
// know that one of them has content.
std::string Read(const std::filesystem::path& file) { return engine::ReadFile(file).value_or(""); }

// The temporary stream is closed at the end of the statement, so the text is complete in the file
// before a following launch reads it. It replaces the old content directly and leaves the backup
// alone.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

/// The document with its random id replaced, for comparison with a golden text.
std::string WithoutId(const std::string& document) {
    // Parsing throws on a damaged text, which fails the calling test. The document is written out
    // again through DumpCompact, so the result compares content and not the exact bytes of the
    // file.
    engine::Json json = engine::Json::parse(document);
    json["Id"] = "ID";
    return engine::DumpCompact(json);
}

std::string Golden(const std::string& name) {
    // A missing golden file yields a text that no document equals, so the comparison fails visibly
    // instead of matching an empty result.
    return engine::ReadFile(FixturesDir() / "profile" / name).value_or("(missing)");
}

/// PELGRIN_UPDATE_GOLDEN=1 rewrites the golden file instead (review the difference before committing it).
void ExpectGolden(const std::string& name, const std::string& actual) {
    if (std::getenv("PELGRIN_UPDATE_GOLDEN")) {
        // Nothing is compared in this mode, so a run with the variable set says nothing about
        // whether the layout has changed.
        std::ofstream(FixturesDir() / "profile" / name, std::ios::binary) << actual;
        return;
    }
    EXPECT_EQ(actual, Golden(name)) << name;
}

std::vector<std::string> KeptAside(const engine::TempFolder& folder) {
    // Returns bare names, not paths: callers join them to the data folder before reading.
    std::vector<std::string> names;
    for (const std::string& name : folder.Names())
        if (name.starts_with("profile.wc.bad-")) names.push_back(name);
    return names;
}

// Fixed random draws keep the league table of the golden documents the same from run to run.
class ProfilerControllerTest : public ::testing::Test {
protected:
    // Seeding here is early enough because constructing the launcher does not start the game; the
    // draws come with Launch in the test body.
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
    // The second launch saves the profile too, so equal bytes show that loading and saving again
    // changes nothing, the random id included.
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
    // The launch in between has rewritten the document from the loaded player, so this checks the
    // round trip and not just a file left untouched.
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
    // The first launch's document stays in the folder, so the record below has to win over an
    // existing profile and not merely fill an empty place.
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
    // Guards the premise: the first profile had a different id, so the id found after the second
    // launch can only come from the preferences.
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
    // The gold was added while the gate was closed, so this explicit save has to carry it: the 10
    // must still be in the player's memory.
    game.Controller().Save();
    EXPECT_NE(Read(game.Document()).find("\"Gold\":10"), std::string::npos);
}

TEST_F(ProfilerControllerTest, FailedWriteIsLoggedAndKeepsThePlayer) {
    game.Launch();
    engine::FailAtomicWritesAt(engine::AtomicWriteStep::Replace);
    engine::LogCapture log;
    game.Player().Wallet.Add(WalletCurrencyType::Gold, 5);
    // The failure setting is not tied to this test's objects, so it is switched off before the
    // checks, whose failure could otherwise leave later saves broken.
    engine::FailAtomicWritesAt(engine::AtomicWriteStep::None);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[NONE_FATAL][SAVE_PROFILE]"), 1);
    EXPECT_EQ(game.Player().Wallet.Get(WalletCurrencyType::Gold), 5);
}

/// A profile with something in every list a document can hold null for.
void PlayAWhile(Core::Profile::Player& player) {
    // The indexed pointers in NullMembers and LostProgresses rely on what is built here. For
    // example "/Progress/Stages/1/Worms/1/WantedId" needs a second worm with a poster in stage 1,
    // and "/Shop/Purchases/0" needs a purchase. Dropping a step can make the tests' contains
    // checks fail.
    player.Wallet.Add(WalletCurrencyType::Gold, 1234);
    player.Progress.Stages[0]->Complete();
    Core::Profile::Stage& second = *player.Progress.Stages[1];
    second.Levels[0]->Complete();
    second.AddWorm(WormColorType::Orange, 2);
    second.Worms[1]->SetWanted("poster_1");
    second.SetRecordCount(StageRecordType::MiteHuntCrossbowCollect, 17);
    const Data::Data& data = Manager<ProviderManager>::Instance()->Data();
    player.Hell.BuyBuilding(data.HellData().GetBuilding("hell_building_saw_1"));
    player.Heaven.BuyBuilding(data.HeavenData().GetBuilding("heaven_building_1"), false);
    player.Heaven.AddButterfly(data.HeavenData().GetButterfly("butterfly_1"), 1);
    player.FruitProgress.AddSkins({"apple_skin_1"});
    player.Shop.Buy(data.ShopData().GetPack("pack_gold"));
    player.Tutorial.CompleteStep(TutorialStepsType::Hell);
    player.Drop();
}

enum class Source { Document, Preference };

/// A member set to null, and the value the reader makes of it where that shows in the
/// compared parts (id, wallet, progress).
struct NullMember {
    // Becomes part of the generated test name, so it must be unique in the table and use only
    // letters and digits, as GoogleTest requires of such names.
    std::string Name;
    std::string Pointer;
    // Stays null where the member lies outside the compared parts; the value is then put into the
    // expected document but never looked at.
    engine::Json Reads;
};

// GoogleTest finds these printers by the argument's type, so they sit in the same namespace as the
// types. Without them a failing case would show raw bytes instead of its name.
void PrintTo(const NullMember& member, std::ostream* out) { *out << member.Name; }
void PrintTo(Source source, std::ostream* out) { *out << (source == Source::Document ? "document" : "preference"); }

class ProfilerControllerNullTest : public ::testing::TestWithParam<std::tuple<NullMember, Source>> {
protected:
    Launcher game;
};

TEST_P(ProfilerControllerNullTest, ADocumentWithANullTheProfileAcceptsLoadsWithItsPlayer) {
    const auto& [member, source] = GetParam();
    // This fixture does not seed in its constructor, so the seed is set here, before the launch
    // that creates the profile.
    engine::Random::Seed(5);
    game.Launch();
    PlayAWhile(game.Player());
    const engine::Json saved = engine::Json::parse(Read(game.Document()));
    // The check has to come first: writing through a pointer on a non-const document creates
    // members that are absent, so a misspelt path would damage nothing and the test would still
    // pass.
    ASSERT_TRUE(saved.contains(engine::Json::json_pointer(member.Pointer))) << member.Pointer;
    engine::Json damaged = saved;
    damaged[engine::Json::json_pointer(member.Pointer)] = nullptr;
    engine::Json expected = saved;
    expected[engine::Json::json_pointer(member.Pointer)] = member.Reads;

    // Launch would also drop the old world, but only after the files had been changed; dropping it
    // here keeps the running game away from them.
    game.world.reset();
    std::filesystem::remove(game.Document());
    // With the backup gone, a matching player can only come from the damaged text, not from a
    // quiet fall back to the previous save.
    std::filesystem::remove(game.environment.Data() / "profile.wc.bak");
    if (source == Source::Document) {
        Write(game.Document(), engine::DumpCompact(damaged));
    } else {
        engine::PreferenceStore::SetString(ToString(PrefsType::ProfileData), engine::DumpCompact(damaged));
        // Launch resets the preference store, so the string has to be saved before then to be
        // there for the next start.
        engine::PreferenceStore::Save();
    }
    game.Launch();

    // Reads the document that the new launch wrote, so it shows what the reader made of the null
    // and not the text prepared above.
    const engine::Json loaded = engine::Json::parse(Read(game.Document()));
    EXPECT_EQ(loaded["Id"], saved["Id"]);
    EXPECT_EQ(loaded["Wallet"], expected["Wallet"]);
    EXPECT_EQ(loaded["Progress"], expected["Progress"]);
    // A null of this kind is accepted, so the source is not treated as bad: no file is set aside,
    // and a preference record is consumed as in an ordinary migration.
    EXPECT_TRUE(KeptAside(game.environment.Data()).empty());
    EXPECT_FALSE(PrefsHelper::IsExist(PrefsType::ProfileData));
    EXPECT_EQ(game.Player().MiniGames.MiniGameSnake.Players.size(), 50u);  // the league's table is there
}

// Has to stand above NullMembers: variables with dynamic initialisation in one source file are set
// up in order of definition, and the table copies this value. An empty array also differs from
// null in the comparison.
const engine::Json NoList = engine::Json::array();

// Null lists inside a stage come back as empty arrays, while a worm's null poster stays null. A
// null "/Wallet/Currency" comes back with both currencies at 0, so the 1234 gold is gone but the
// wallet is complete. Each new row needs a path that PlayAWhile fills.
const NullMember NullMembers[] = {
    {"Fruits", "/FruitsProgress/Fruits", nullptr},
    {"FruitEntry", "/FruitsProgress/Fruits/0", nullptr},
    {"FruitSkins", "/FruitsProgress/Fruits/0/Skins", nullptr},
    {"WornSkin", "/FruitsProgress/Fruits/0/Skin", nullptr},
    {"SnakePlayers", "/MiniGames/MiniGameSnake/Players", nullptr},
    {"SnakeLeague", "/MiniGames/MiniGameSnake", nullptr},
    {"HellBuildings", "/Hell/Buildings", nullptr},
    {"HeavenBuildings", "/Heaven/Buildings", nullptr},
    {"Butterflies", "/Heaven/Butterfly", nullptr},
    {"TutorialSteps", "/Tutorial/Types", nullptr},
    {"Purchases", "/Shop/Purchases", nullptr},
    {"PurchaseEntry", "/Shop/Purchases/0", nullptr},
    {"Offers", "/Shop/Offers", nullptr},
    {"OfferPack", "/Shop/Offers/0/Id", nullptr},
    {"Timers", "/TimerCounter/Timers", nullptr},
    {"StageWorms", "/Progress/Stages/1/Worms", NoList},
    {"StageTimeRecords", "/Progress/Stages/1/RecordsTime", NoList},
    {"StageCountRecords", "/Progress/Stages/1/RecordsCount", NoList},
    {"WormPoster", "/Progress/Stages/1/Worms/1/WantedId", nullptr},
    {"Currencies", "/Wallet/Currency", {{"Gold", 0}, {"Gem", 0}}},
    {"Wallet", "/Wallet", {{"Currency", {{"Gold", 0}, {"Gem", 0}}}}},
    {"FruitsRecord", "/FruitsProgress", nullptr},
    {"HellRecord", "/Hell", nullptr},
    {"HeavenRecord", "/Heaven", nullptr},
    {"TutorialRecord", "/Tutorial", nullptr},
    {"ShopRecord", "/Shop", nullptr},
    {"TimersRecord", "/TimerCounter", nullptr},
    {"ChestRecord", "/RewardChest", nullptr},
    {"MiniGamesRecord", "/MiniGames", nullptr},
    {"NewYearRecord", "/NewYearEvent", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Documents, ProfilerControllerNullTest,
                         ::testing::Combine(::testing::ValuesIn(NullMembers),
                                            ::testing::Values(Source::Document, Source::Preference)),
                         [](const auto& test) {
                             return std::get<0>(test.param).Name +
                                    (std::get<1>(test.param) == Source::Document ? "InTheDocument" : "InThePreference");
                         });

/// A progress the reader cannot rebind: null or missing where the stages are.
struct LostProgress {
    std::string Name;
    std::string Pointer;
    // The two forms are tested separately because a reader can meet them on different paths: a
    // null is a member with a value, a missing one is not there at all.
    bool Erased;  // missing rather than null
};

void PrintTo(const LostProgress& lost, std::ostream* out) { *out << lost.Name; }

// Says where the damaged text is put. In the last case the good document stays beside the
// preference record, so the launch replaces two texts and both have to be found aside.
enum class Replaces { Document, PreferenceAlone, PreferenceOverDocument };

class ProfilerControllerLostProgressTest : public ::testing::TestWithParam<std::tuple<LostProgress, Replaces>> {
protected:
    Launcher game;
};

/// The progress starts afresh, as it must, but what held the old one survives the saves after.
TEST_P(ProfilerControllerLostProgressTest, StartsAfreshAndKeepsWhatItReplacedAside) {
    const auto& [lost, source] = GetParam();
    engine::Random::Seed(5);
    game.Launch();
    PlayAWhile(game.Player());
    const long long gold = game.Player().Wallet.Get(WalletCurrencyType::Gold);
    const std::string saved = Read(game.Document());
    engine::Json damaged = engine::Json::parse(saved);
    const engine::Json::json_pointer pointer(lost.Pointer);
    ASSERT_TRUE(damaged.contains(pointer)) << lost.Pointer;
    // Erasing works on the parent object. For "/Progress/Stages/1/Levels" the parent is
    // "/Progress/Stages/1" and the erased key "Levels"; for "/Progress" the parent is the whole
    // document.
    if (lost.Erased) damaged[pointer.parent_pointer()].erase(pointer.back());
    else damaged[pointer] = nullptr;
    const std::string damagedText = engine::DumpCompact(damaged);

    game.world.reset();
    std::filesystem::remove(game.environment.Data() / "profile.wc.bak");
    if (source == Replaces::Document) {
        Write(game.Document(), damagedText);
    } else {
        if (source == Replaces::PreferenceAlone) std::filesystem::remove(game.Document());
        engine::PreferenceStore::SetString(ToString(PrefsType::ProfileData), damagedText);
        engine::PreferenceStore::Save();
    }
    game.Launch();
    // PlayAWhile completed stage 0, so -1 shows that the old progress was not carried over. Losing
    // the levels of stage 1 alone is enough for this, although stage 0 is intact in the damaged
    // text.
    EXPECT_EQ(game.Player().Progress.LastCompletedStageNumber(), -1);
    EXPECT_FALSE(game.Player().Progress.Stages.empty());
    EXPECT_EQ(game.Player().Wallet.Get(WalletCurrencyType::Gold), gold);  // the rest of the profile is kept
    game.Player().Wallet.Add(WalletCurrencyType::Gold, 1);                // two more saves: the backup turns over
    game.Player().Wallet.Add(WalletCurrencyType::Gold, 1);

    std::vector<std::string> kept;
    // Read after the two extra saves, so a copy that lived only in the backup would already have
    // been pushed out.
    for (const std::string& name : KeptAside(game.environment.Data()))
        kept.push_back(Read(game.environment.Data() / name));
    std::vector<std::string> expected{damagedText};
    if (source == Replaces::PreferenceOverDocument) expected.push_back(saved);
    // The file names say nothing here about which text is which, so both lists are sorted and
    // compared as wholes. That also catches an extra copy or a repeated one.
    std::sort(kept.begin(), kept.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
    EXPECT_FALSE(PrefsHelper::IsExist(PrefsType::ProfileData));
}

// Each place appears twice, once as null and once missing. The last pair damages a single stage
// and still costs the whole progress, so the old text has to be kept for it as well.
const LostProgress LostProgresses[] = {
    {"ProgressNull", "/Progress", false},
    {"ProgressMissing", "/Progress", true},
    {"StagesNull", "/Progress/Stages", false},
    {"StagesMissing", "/Progress/Stages", true},
    {"DailyNull", "/Progress/Daily", false},
    {"DailyMissing", "/Progress/Daily", true},
    {"NewYearNull", "/Progress/NewYear", false},
    {"NewYearMissing", "/Progress/NewYear", true},
    {"StageLevelsNull", "/Progress/Stages/1/Levels", false},
    {"StageLevelsMissing", "/Progress/Stages/1/Levels", true},
};

INSTANTIATE_TEST_SUITE_P(Documents, ProfilerControllerLostProgressTest,
                         ::testing::Combine(::testing::ValuesIn(LostProgresses),
                                            ::testing::Values(Replaces::Document, Replaces::PreferenceAlone,
                                                              Replaces::PreferenceOverDocument)),
                         [](const auto& test) {
                             const Replaces source = std::get<1>(test.param);
                             return std::get<0>(test.param).Name + (source == Replaces::Document ? "InTheDocument"
                                                                    : source == Replaces::PreferenceAlone
                                                                        ? "InThePreference"
                                                                        : "InThePreferenceOverADocument");
                         });

TEST_F(ProfilerControllerTest, APreferenceRecordKeepsTheDocumentItReplacesAside) {
    game.Launch();
    game.Player().Wallet.Add(WalletCurrencyType::Gold, 3);
    const std::string document = Read(game.Document());
    game.world.reset();
    engine::Json record = engine::Json::parse(document);
    // Only the id differs from the document, so it alone tells which of the two sources was
    // loaded.
    record["Id"] = "migrated-id";
    engine::PreferenceStore::SetString(ToString(PrefsType::ProfileData), engine::DumpCompact(record));
    engine::PreferenceStore::Save();

    game.Launch();
    EXPECT_EQ(game.Player().Id, "migrated-id");  // the key's record still wins
    game.Player().Wallet.Add(WalletCurrencyType::Gold, 1);
    const auto aside = KeptAside(game.environment.Data());
    ASSERT_EQ(aside.size(), 1u);
    // The text from before the migration, unchanged: neither the migrated record nor the later
    // save may have reached this file.
    EXPECT_EQ(Read(game.environment.Data() / aside[0]), document);
}

TEST_F(ProfilerControllerTest, ATextWhereANumberStandsLeavesEitherSourceUnread) {
    game.Launch();
    game.Player().Wallet.Add(WalletCurrencyType::Gold, 7);
    const std::string id = game.Player().Id;
    engine::Json damaged = engine::Json::parse(Read(game.Document()));
    // Unlike a null in an accepted place, a wrong type makes the whole document unreadable: the
    // text "3" is not turned into the number 3, and the rest of the profile is not taken from it
    // either.
    damaged["Hell"]["Level"] = "3";
    const std::string text = engine::DumpCompact(damaged);
    game.world.reset();
    std::filesystem::remove(game.environment.Data() / "profile.wc.bak");

    Write(game.Document(), text);
    game.Launch();
    // With no backup to fall back on, a new profile is made, and its fresh id shows it.
    EXPECT_NE(game.Player().Id, id);
    const auto aside = KeptAside(game.environment.Data());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Read(game.environment.Data() / aside[0]), text);

    // The second half feeds the same text through the preferences. The document and backup made by
    // the launch above go first, so no readable profile is left. The file set aside earlier
    // remains in the folder, so it is not counted again here.
    game.world.reset();
    std::filesystem::remove(game.Document());
    std::filesystem::remove(game.environment.Data() / "profile.wc.bak");
    engine::PreferenceStore::SetString(ToString(PrefsType::ProfileData), text);
    engine::PreferenceStore::Save();
    game.Launch();
    EXPECT_NE(game.Player().Id, id);
    EXPECT_EQ(game.Player().Wallet.Get(WalletCurrencyType::Gold), 0);
    EXPECT_TRUE(PrefsHelper::IsExist(PrefsType::ProfileData));  // kept for the next start
}

// An inode number identifies a file within its file system: it stays the same through a rename or
// a hard link, while a copy gets another. Zero means that the file could not be examined.
ino_t InodeOf(const std::filesystem::path& file) {
    struct stat facts {};
    return ::stat(file.c_str(), &facts) == 0 ? facts.st_ino : 0;
}

TEST_F(ProfilerControllerTest, EachSaveKeepsThePreviousDocumentItselfAsTheBackup) {
    game.Launch();
    game.Player().Wallet.Add(WalletCurrencyType::Gold, 1);
    const std::string previous = Read(game.Document());
    // Taken before the second save, because after it the document's path leads to a newly written
    // file.
    const ino_t previousFile = InodeOf(game.Document());
    game.Player().Wallet.Add(WalletCurrencyType::Gold, 1);
    const std::filesystem::path backup = game.environment.Data() / "profile.wc.bak";
    EXPECT_EQ(Read(backup), previous);
    EXPECT_EQ(InodeOf(backup), previousFile);  // the same file, not a copy that a kill could tear
}

TEST_F(ProfilerControllerTest, AKillAtAnyPointOfASaveLeavesWholeDocumentsThatLoad) {
    game.Launch();
    game.Player().Wallet.Add(WalletCurrencyType::Gold, 40);
    const std::filesystem::path backup = game.environment.Data() / "profile.wc.bak";
    using Step = engine::AtomicWriteStep;
    // The steps share one profile, so each round starts from whatever the round before left
    // behind, and the gold is read anew each time.
    for (Step step : {Step::Write, Step::Sync, Step::Link, Step::Backup, Step::Replace}) {
        SCOPED_TRACE(static_cast<int>(step));
        const int gold = game.Player().Wallet.Get(WalletCurrencyType::Gold);
        ASSERT_TRUE(engine::KilledMidWrite(step, [&] { game.Player().Wallet.Add(WalletCurrencyType::Gold, 1); }));
        // Both files are parsed into the full record, since either may be needed at the next
        // start: a torn text in the backup would go unnoticed as long as the document itself
        // loads.
        for (const auto& file : {game.Document(), backup})
            EXPECT_NO_THROW(Utils::FromJson<Dto::Profile::Player>(Read(file))) << file;
        engine::LogCapture log;
        game.Launch();
        // The launch must not have met an unreadable file, so an amount that fits by way of a
        // recovery does not count.
        EXPECT_FALSE(log.Contains("Cant read file"));
        const int loaded = game.Player().Wallet.Get(WalletCurrencyType::Gold);
        // A killed save either took effect or did not. From 40 gold the next launch may show 40 or
        // 41; anything else would mean a lost or mixed document.
        EXPECT_TRUE(loaded == gold || loaded == gold + 1) << loaded;
    }
}

struct BadDocument {
    std::string Name;
    // A plain function pointer, so the lambdas in the table must not capture anything. It takes
    // the good text by value and returns the one to write.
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
    // Now the document holds 42 gold and the backup 40, so the amount after the launch tells which
    // of them was read.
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
        // A new profile starts with 25 gems, and its fresh id shows that nothing was taken from
        // the bad file.
        EXPECT_EQ(game.Player().Wallet.Get(WalletCurrencyType::Gem), 25);
    }
    const auto aside = KeptAside(game.environment.Data());
    // One bad file gives exactly one kept copy, with or without a backup, and it must hold the
    // damaged text byte for byte.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Read(game.environment.Data() / aside[0]), damaged);
    EXPECT_FALSE(Read(game.Document()).empty());
}

// The flipped byte is the first colon: 0x3a xor 0x5a is 0x60, a backtick, so the text is no longer
// JSON. The wrong type stays valid JSON: the 8 characters of "Gem":25 become "Gem":"25". That case
// relies on the starting 25 gems, as replace throws when the search finds nothing. The empty case
// leaves a file of no length, which is not the same as a missing one.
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
                             // The suffix keeps the two runs of each damage apart, since test
                             // names within a suite must not repeat.
                             return std::get<0>(tested.param).Name +
                                    (std::get<1>(tested.param) ? "WithBackup" : "WithoutBackup");
                         });

}  // namespace
