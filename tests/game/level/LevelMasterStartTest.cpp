/*
 * Drives level starts in a simulated world, frame by frame, and judges them by what they leave
 * behind: journal entries with their frame and time, open windows, ad requests, logged errors and
 * saved prefs. A test first sets up the game with StartGame, then opens a scene and runs frames,
 * so a setting has to be in place before the frame on which the start reads it. The fixtures build
 * on one another: the stage fixture supplies a profile of eight stages, the offer fixture adds
 * shop windows and a player who closes them, and the no-ads rows run on top of both. The journal
 * keeps growing across the levels a test plays, so expected lists cover the whole test.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DeviceFacts.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/windows/WindowCheckConnection.h"
#include "game/level/LevelMaster.h"
#include "game/level/display/GameSceneUi.h"
#include "game/ui/widgets/NotificationController.h"
#include "game/ui/windows/WindowShopOffer.h"
#include "tests/game/level/LevelTestSupport.h"
#include "tests/game/profile/ProfileTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

using Core::Profile::Level;
using Core::Profile::Stage;
using LevelTest::LevelFixture;

class LevelMasterStartTest : public LevelFixture {};

TEST_F(LevelMasterStartTest, TheFiveStartEventsComeOneFrameApartInOrder) {
    StartGame();
    const std::shared_ptr<Stage> stage = Progress().Stages[0];
    LevelMaster& level = Play("Level_1_1", stage, stage->Levels[0]);
    bool initializedBeforeStart = false;
    // Ten frames leave room to spare, as the six recorded steps take six frames.
    for (int i = 0; i < 10; ++i) {
        RunFrames(1);
        // Samples the master on the frame where PreStart is out and Start is not. That gap is one
        // frame wide, so running several frames per pass could step over it and leave the flag
        // false without having looked.
        if (journal->Find("PreStart") && !journal->Find("Start")) initializedBeforeStart = level.IsInitialized();
    }
    const std::vector<std::string> steps{"TryStartLevel", "Prepare", "Initialize", "CreateGoals", "PreStart", "Start"};
    std::vector<std::string> seen;
    // Keeps repeats and the order of arrival, so a step sent twice or out of turn breaks the
    // comparison, while unrelated entries are dropped.
    for (const auto& entry : journal->Entries)
        if (std::find(steps.begin(), steps.end(), entry.Name) != steps.end()) seen.push_back(entry.Name);
    EXPECT_EQ(seen, steps);
    const long long first = journal->Find("TryStartLevel")->Frame;
    // If TryStartLevel falls on frame 3, Initialize is due on frame 5 and Start on frame 8.
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(journal->Find(steps[i])->Frame, first + static_cast<long long>(i)) << steps[i];
    // IsInitialized is still false after the Initialize and PreStart events, so a listener to
    // those cannot take it as a sign that the level is ready.
    EXPECT_FALSE(initializedBeforeStart);
    EXPECT_TRUE(level.IsInitialized());
    ASSERT_NE(level.Ui(), nullptr);  // made before the first event, which carries it
    EXPECT_EQ(Progress().CurrentL, stage->Levels[0]);
    EXPECT_EQ(world.Time().TargetFrameRate, 30);
    // A fixed step of 0.01 s means 100 steps per second of game time, more than three for each
    // frame at the target rate of 30.
    EXPECT_FLOAT_EQ(world.Time().FixedDeltaTime, 0.01f);
}

TEST_F(LevelMasterStartTest, ASecondMasterWhileALevelRunsIsRefused) {
    StartGame();
    const std::shared_ptr<Stage> stage = Progress().Stages[0];
    Play("Level_1_1", stage, stage->Levels[0]);
    // Eight frames carry the first master past its Start, so the second one meets a running level
    // and not one that is half started.
    RunFrames(8);
    // As a spawned template that holds its own master would bring one.
    engine::LogCapture log;
    // The object's name matters: the refusal logged below quotes it.
    auto* second = engine::GameObject::Create("Container")->AddComponent<LevelMaster>();
    ASSERT_NE(second, nullptr);
    RunFrames(8);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "a second level start by 'Container' is refused"), 1);
    // The refused master is switched off but still exists, which is why it can be queried here.
    EXPECT_FALSE(second->IsEnabledSelf());
    EXPECT_FALSE(second->IsInitialized());
    int tries = 0;
    // Each comparison adds 0 or 1. A total of 1 shows that the second master was turned away
    // before it announced even its first step.
    for (const auto& entry : journal->Entries) tries += entry.Name == "TryStartLevel";
    EXPECT_EQ(tries, 1);

    // Once that level's scene is gone, the next level starts as usual.
    Play("Level_1_2", stage, stage->Levels[1]);
    RunFrames(8);
    EXPECT_TRUE(master->IsInitialized());
}

TEST_F(LevelMasterStartTest, WithTheConnectionCheckOnTheLevelPausesWhileTheDeviceIsOffline) {
    StartGame();
    // Set before Play so that the level starts with the check already on.
    Remote().SetValue(GameSettingsData::GameRemoteSettings::ValuesTypes::Connection, 1);
    const std::shared_ptr<Stage> stage = Progress().Stages[0];
    Play("Level_1_2", stage, stage->Levels[1]);
    engine::DeviceFacts::SetReachability(engine::NetworkReachability::NotReachable);
    // The two runs bracket the moment of the check: nothing at 4.9 s, the window by 5.1 s.
    RunFor(4.9);
    EXPECT_FALSE(Windows().IsOpen<WindowCheckConnection>());
    RunFor(0.2);
    EXPECT_TRUE(Windows().IsOpen<WindowCheckConnection>());
    EXPECT_EQ(world.Time().TimeScale, 0);
    engine::DeviceFacts::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Game time stands still here, so a wait on scaled time would not end. That the window closes
    // shows that the check goes on regardless of the time scale.
    RunFor(5);
    EXPECT_FALSE(Windows().IsOpen<WindowCheckConnection>());
    EXPECT_EQ(world.Time().TimeScale, 1);
}

// The inner braces in each row fill the NamedCase base, from which CaseName takes the test's name;
// the outer values fill the fields declared here.
struct Opening : engine::NamedCase {
    bool ThroughLoader;
};

class LevelMasterOpeningTest : public LevelFixture, public ::testing::WithParamInterface<Opening> {};

TEST_P(LevelMasterOpeningTest, OnlyASceneOpenedDirectlyFindsItsLevelByBuildIndex) {
    StartGame();
    const std::shared_ptr<Stage> stage = Progress().Stages[0];
    engine::Scenes::LoadScene("Level_1_2");
    LevelMaster& level = *engine::FindObjectOfType<LevelMaster>();
    // Has to come before the first frame, as the loader would do it. The stage and level given
    // differ on purpose from those of the loaded scene, so the result tells which source the
    // master used.
    if (GetParam().ThroughLoader) level.SetStageAndLevel(Progress().Stages[1], Progress().Stages[1]->Levels[3]);
    RunFrames(3);
    if (GetParam().ThroughLoader) {
        EXPECT_EQ(level.Stage(), Progress().Stages[1]);
        EXPECT_EQ(level.Level(), Progress().Stages[1]->Levels[3]);
    } else {
        // Level_1_2 is the second level of the first stage, hence the indexes 0 and 1.
        EXPECT_EQ(level.Stage(), stage);
        EXPECT_EQ(level.Level(), stage->Levels[1]);
    }
}

INSTANTIATE_TEST_SUITE_P(Openings, LevelMasterOpeningTest,
                         ::testing::Values(Opening{{"Directly"}, false}, Opening{{"ThroughTheLoader"}, true}),
                         engine::CaseName());

struct Stranger : engine::NamedCase {
    bool Editor;
    bool Debug;
    const char* Message;
    // True when the start carries on in the unknown scene despite the error; false when the game
    // returns to the Initialize scene and no Start is sent.
    bool GoesOn;
};

class LevelMasterStrangerTest : public LevelFixture, public ::testing::WithParamInterface<Stranger> {};

TEST_P(LevelMasterStrangerTest, ASceneTheDataDoesNotKnowIsReported) {
    StartGame();
    engine::DeviceFacts::SetIsEditor(GetParam().Editor);
    GameMasterManager::IsDebug = GetParam().Debug;
    engine::Scenes::LoadScene("Home");
    // The Home scene is no level, so the test adds a master by hand to make it try a start there.
    engine::GameObject::Create("LevelMaster")->AddComponent<LevelMaster>();
    engine::LogCapture log;
    RunFrames(10);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, GetParam().Message), 1);
    EXPECT_EQ(journal->Count("Start"), GetParam().GoesOn ? 1 : 0);
    EXPECT_EQ(ActiveScene(), GetParam().GoesOn ? "Home" : "Initialize");
}

// Either flag alone is enough to let the start go on; the editor also gets its own wording of the
// message.
INSTANTIATE_TEST_SUITE_P(Runs, LevelMasterStrangerTest,
                         ::testing::Values(Stranger{{"Device"}, false, false, "Scene not exist in data", false},
                                           Stranger{{"DebugDevice"}, false, true, "Scene not exist in data", true},
                                           Stranger{{"Editor"}, true, false, "This scene not exist in data", true}),
                         engine::CaseName());

struct AdRow : engine::NamedCase {
    int Queue;
    int BreakWindow;
    bool NoAds;
    /// Seconds from the start event to the interstitial request; negative for none.
    float Request;
    bool Notice;
};

class LevelMasterStartAdTest : public LevelFixture, public ::testing::WithParamInterface<AdRow> {};

TEST_P(LevelMasterStartAdTest, TheStartInterstitialFollowsTheRemoteSettings) {
    StartGame();
    Remote().SetValue(GameSettingsData::GameRemoteSettings::ValuesTypes::AdsQueueType, GetParam().Queue);
    Remote().SetValue(GameSettingsData::GameRemoteSettings::ValuesTypes::AdBreakWindow, GetParam().BreakWindow);
    if (GetParam().NoAds) PrefsHelper::Save(PrefsType::NoAds, true);
    // Has to be set before Play: the start asks about it during set-up and does not ask again, as
    // the pacing test further down shows.
    ads->CanShow = true;
    const std::shared_ptr<Stage> stage = Progress().Stages[0];
    Play("Level_1_2", stage, stage->Levels[1]);
    // Three seconds outlast the longest expected wait of 1.5 s, so an empty request list means
    // that none was coming.
    RunFor(3);
    const float start = journal->Find("Start")->GameTime;
    if (GetParam().Request < 0) {
        EXPECT_TRUE(ads->Requests.empty());
    } else {
        ASSERT_EQ(ads->Requests.size(), 1u);
        // A frame after the start event, then the waits.
        EXPECT_NEAR(ads->Requests[0] - start, GetParam().Request + Frame, 0.02f);
    }
    EXPECT_EQ(journal->Count("ShowWindow_WindowAds"), GetParam().Notice ? 1 : 0);
}

// The notice setting adds one second to the basic half second. With no-ads bought only the notice
// window goes: for a start at 2.0 s the request still comes at about 3.5 s plus a frame.
INSTANTIATE_TEST_SUITE_P(Rows, LevelMasterStartAdTest,
                         ::testing::Values(AdRow{{"AtTheStart"}, 0, 0, false, 0.5f, false},
                                           AdRow{{"AtTheCompletion"}, 1, 0, false, -1, false},
                                           AdRow{{"WithTheNotice"}, 0, 1, false, 1.5f, true},
                                           AdRow{{"NoAdsBoughtKeepsThePause"}, 0, 1, true, 1.5f, false}),
                         engine::CaseName());

// Uses the fixture without its rows, so GetParam must not be called in this body.
TEST_F(LevelMasterStartAdTest, NoInterstitialWhenThePacingSaysNo) {
    StartGame();
    const std::shared_ptr<Stage> stage = Progress().Stages[0];
    Play("Level_1_2", stage, stage->Levels[1]);
    // Long enough for the set-up to pass while the ads still refuse.
    RunFor(0.1);
    ads->CanShow = true;  // decided at the set-up
    RunFor(3);
    EXPECT_TRUE(ads->Requests.empty());
}

/// Eight stages made in code, the first `completed` of them completed.
class LevelMasterStagesTest : public LevelFixture {
protected:
    void StartWithCompleted(int completed) {
        // The stage data goes in before StartGame, so that the profile is made from these eight
        // stages. The loop below indexes them directly, so `completed` may be 8 at most; 7
        // completes stages 0 to 6.
        Manager<ProviderManager>::Instance()->Data().SetStageData(ProfileTest::MakeStageData(1, 8));
        StartGame();
        for (int i = 0; i < completed; ++i) Progress().Stages[static_cast<size_t>(i)]->Complete(true);
    }
    /// One level start of the stage's level, to its end.
    void PlayLevel(const std::shared_ptr<Stage>& stage, size_t level) {
        // The same scene serves for every stage and level; what the start does differently comes
        // from the stage and level passed along with it.
        Play("Level_1_2", stage, stage->Levels[level]);
        RunFor(1);
    }
    std::vector<std::string> Shown() { return journal->Names("ShowWindow_"); }
};

TEST_F(LevelMasterStagesTest, AnnouncementsComeOnePerStartInTheirOrderOnce) {
    StartWithCompleted(7);
    const std::shared_ptr<Stage> stage = Progress().Stages[7];
    // One start more than there are announcements, so the fourth proves that none is repeated.
    for (int start = 0; start < 4; ++start) PlayLevel(stage, 1);
    const std::vector<std::string> expected{"ShowWindow_WindowDailyMiteHuntAvailable",
                                            "ShowWindow_WindowSnakeGameAvailable",
                                            "ShowWindow_WindowSnakeGameRatingAvailable"};
    EXPECT_EQ(Shown(), expected);
    // The fallback is false, so true can only come from a saved value.
    EXPECT_TRUE(PrefsHelper::LoadDefault(PrefsType::SnakeRatingGameAvailable, false));
}

TEST_F(LevelMasterStagesTest, EachAnnouncementWaitsForItsStage) {
    StartWithCompleted(2);  // the last completed stage is 1: the snake arena only
    const std::shared_ptr<Stage> stage = Progress().Stages[2];
    PlayLevel(stage, 1);
    // The second start would bring the next announcement if its stage had been reached; the list
    // below stays at one entry.
    PlayLevel(stage, 1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"ShowWindow_WindowSnakeGameAvailable"});
}

TEST_F(LevelMasterStagesTest, AnEventLevelAnnouncesNothing) {
    StartWithCompleted(7);
    // Built by hand and not part of the profile's stages; the level type is what sets it apart
    // from the usual starts above.
    auto event = std::make_shared<Stage>(std::make_shared<Data::Stage>(
        "N0",
        std::vector<std::shared_ptr<Data::Level>>{std::make_shared<Data::Level>("Level_N0_1", LevelType::Event, 3)}));
    PlayLevel(event, 0);
    EXPECT_TRUE(Shown().empty());
    // Not even the pref is written, so an event start does not use up the announcement.
    EXPECT_FALSE(PrefsHelper::IsExist(PrefsType::DailyMiteHuntAvailable));
    EXPECT_EQ(journal->Count("StartLevelDone"), 0);
}

TEST_F(LevelMasterStagesTest, OnlyADailyLevelMarksTheDailyBadgeViewed) {
    StartWithCompleted(7);
    NotificationController& notifications = *NotificationController::Find();
    const Notification& badge = *notifications.GetNotification(NotificationType::Daily);
    // Gives the badge a known state, so that the usual level can be seen to leave it alone before
    // the daily one changes it. The reference is read after both loads, so the notification has to
    // outlive a scene change.
    notifications.Reset(NotificationType::Daily);
    PlayLevel(Progress().Stages[7], 1);
    EXPECT_FALSE(badge.Viewed);
    auto daily = std::make_shared<Stage>(std::make_shared<Data::Stage>(
        "D0",
        std::vector<std::shared_ptr<Data::Level>>{std::make_shared<Data::Level>("Level_D0_1", LevelType::Daily, 3)}));
    PlayLevel(daily, 0);
    EXPECT_TRUE(badge.Viewed);
}

/// The shipped shop table with the no-ads request and offers given.
void MountShop(const std::string& offers, const std::string& adsRequests) {
    // Both arguments are pasted between the brackets as they stand, so they must be ready JSON
    // elements, quotes and separating commas included. Callers mount the table before they start
    // the game.
    engine::Assets::Mount("Worm/Data/Shop/ShopData", R"({"_offer": [)" + offers + R"(],
        "_packs": ["Worm/Data/Shop/Packs/pack_gold", "Worm/Data/Shop/Packs/pack_gems", "Worm/Data/Shop/Packs/pack_no_ads",
                   "Worm/Data/Shop/Packs/pack_skins_apple", "Worm/Data/Shop/Packs/pack_exp_heaven"],
        "_adsRequests": [)" + adsRequests + "]}");
}

class LevelMasterOfferTest : public LevelMasterStagesTest {
protected:
    LevelMasterOfferTest() {
        for (const char* type :
             {"WindowShopOfferGold", "WindowShopOfferExp", "WindowShopOfferFruitSkins", "WindowNoAds"})
            LevelTest::MountWindow(type);
    }
    /// Plays the start; each offer window (which counted its offer on showing) is looked at for
    /// `look` frames, then the player closes it.
    void PlayAndCloseOffers(const std::shared_ptr<Stage>& stage, size_t level, int look = 3) {
        Play("Level_1_2", stage, stage->Levels[level]);
        int seen = 0;
        // Measured in real time, so a window that stops the game clock cannot keep the loop from
        // ending.
        const double end = world.Time().RealtimeSinceStartup + 3;
        while (world.Time().RealtimeSinceStartup < end) {
            RunFrames(1);
            WindowShopOffer* window = Windows().Get<WindowShopOffer>();
            if (!window) continue;
            // Counts the frames on which a window is up. With `look` at 3 it is found on three
            // frames and closed on the third, then the count begins again for the next window.
            if (++seen < look) continue;
            seen = 0;
            // Noted before Close, so that this entry stands ahead of whatever closing the window
            // adds to the journal.
            journal->Add("closed");
            window->Close();
        }
    }
};

TEST_F(LevelMasterOfferTest, OfferWindowsFollowOneAnotherOnTheFirstUsualLevelWithoutTheNoAdsWindow) {
    // The request names stage 3, level 0, the very level played, so a missing no-ads window is due
    // to the offers and not to the table.
    MountShop(R"("Worm/Data/Shop/Offers/offer_skins", "Worm/Data/Shop/Offers/offer_exp_heaven")",
              R"({"Id": "ads_4_1", "Stage": 3, "Level": 0})");
    StartWithCompleted(3);
    PlayAndCloseOffers(Progress().Stages[3], 0);
    std::vector<std::string> flow;
    // The no-ads window is let through the filter on purpose: were it shown, the flow would no
    // longer match.
    for (const std::string& name : journal->Names())
        if (name.starts_with("ShowWindow_WindowShopOffer") || name == "ShowWindow_WindowNoAds" || name == "closed" ||
            name == "StartLevelDone")
            flow.push_back(name);
    // The skins offer is shown twice before the next one gets its turn, and the start counts as
    // done only after the last window has closed.
    const std::vector<std::string> expected{"ShowWindow_WindowShopOfferFruitSkins",
                                            "closed",
                                            "ShowWindow_WindowShopOfferFruitSkins",
                                            "closed",
                                            "ShowWindow_WindowShopOfferExp",
                                            "closed",
                                            "StartLevelDone"};
    EXPECT_EQ(flow, expected);
    // Each window comes the frame after the previous one closed.
    const auto& entries = journal->Entries;
    // Looks at neighbouring entries, so it begins at 1. The first offer window has no "closed"
    // before it and is passed over; one closed on frame 40 must be followed by the next on frame
    // 41.
    for (size_t i = 1; i < entries.size(); ++i)
        if (entries[i].Name.starts_with("ShowWindow_WindowShopOffer") && entries[i - 1].Name == "closed") {
            EXPECT_EQ(entries[i].Frame, entries[i - 1].Frame + 1);
        }
}

struct NoAdsRow : engine::NamedCase {
    // Index within stage 0, so 0 is its first level and 4 the bonus level.
    size_t Level;
    bool NoAdsBought;
    bool Window;
    bool Done;
};

class LevelMasterNoAdsTest : public LevelMasterOfferTest, public ::testing::WithParamInterface<NoAdsRow> {};

TEST_P(LevelMasterNoAdsTest, TheNoAdsOfferComesOnlyWhereTheShopListsIt) {
    // Level 1 is listed as well, yet its row expects no window: a listing alone does not bring the
    // offer on a later level.
    MountShop("", R"({"Id": "ads_1_1", "Stage": 0, "Level": 0}, {"Id": "ads_1_2", "Stage": 0, "Level": 1})");
    StartWithCompleted(0);
    if (GetParam().NoAdsBought) PrefsHelper::Save(PrefsType::NoAds, true);
    PlayAndCloseOffers(Progress().Stages[0], GetParam().Level);
    EXPECT_EQ(journal->Count("ShowWindow_WindowNoAds"), GetParam().Window ? 1 : 0);
    EXPECT_EQ(journal->Count("StartLevelDone"), GetParam().Done ? 1 : 0);
}

// Having bought no-ads removes the window but the first level's start still finishes; on the two
// later levels StartLevelDone is not sent at all.
INSTANTIATE_TEST_SUITE_P(Rows, LevelMasterNoAdsTest,
                         ::testing::Values(NoAdsRow{{"FirstLevel"}, 0, false, true, true},
                                           NoAdsRow{{"FirstLevelNoAdsBought"}, 0, true, false, true},
                                           NoAdsRow{{"LaterLevel"}, 1, false, false, false},
                                           NoAdsRow{{"BonusLevel"}, 4, false, false, false}),
                         engine::CaseName());

// The start holds on that offer for the rest of the level: it never counts as done.
TEST_F(LevelMasterOfferTest, AnOfferOfAnotherCurrencyThanGoldOpensNothingNotEvenTheNoAdsWindow) {
    engine::Assets::Mount(
        "Worm/Data/Shop/Offers/offer_gems",
        R"({"_pack": "Worm/Data/Shop/Packs/pack_gems", "_requirements": [{"Type": 0, "Amount": 0}]})");
    // A no-ads request for the level played is listed too, so its absence below comes from the
    // gems offer standing in the way.
    MountShop(R"("Worm/Data/Shop/Offers/offer_gems")", R"({"Id": "ads_2_1", "Stage": 1, "Level": 0})");
    StartWithCompleted(1);
    PlayAndCloseOffers(Progress().Stages[1], 0);
    EXPECT_TRUE(journal->Names("ShowWindow_WindowShopOffer").empty());
    EXPECT_EQ(journal->Count("ShowWindow_WindowNoAds"), 0);
    EXPECT_EQ(journal->Count("StartLevelDone"), 0);
}

}  // namespace
