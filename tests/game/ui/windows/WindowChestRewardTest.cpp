/*
 * Drives the ad reward ladder, its toast, the chest-opening window and the reward list against a
 * running game. Most tests set two counters on the player's chest record, videos watched and
 * rewards received, then read which parts of a cell are active, or the wallet. A claim goes from
 * the pressed button to the record and wallet, and the open ladder redraws from the record. The
 * chest adds a step: its window waits out a delay, runs its action once and closes. Begin has to
 * run before a window is shown.
 */
#include "game/ui/windows/WindowChestReward.h"

#include <gtest/gtest.h>

#include "engine/assets/Scenes.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "game/core/ads/IAdvertisementService.h"
#include "game/profile/RewardChest.h"
#include "game/services/Services.h"
#include "game/ui/windows/PurchaseRewardPreviewItem.h"
#include "game/ui/windows/WindowChestOpen.h"
#include "game/ui/windows/WindowChestRewardNotification.h"
#include "game/ui/windows/WindowChestRewardOpen.h"
#include "game/ui/windows/WindowReward.h"
#include "tests/game/ui/windows/ShopTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

// The shipped ladder: 50 gold, 1 gem, 100 gold, 2 gems, 150 gold, then the chest of 500 gold and
// 10 gems.
class WindowChestRewardTest : public ShopTest::ShopFixture {
protected:
    // Returned by reference, so a write here changes the player's own record, which an open ladder
    // follows.
    Core::Profile::RewardChest& Chest() { return Player().RewardChest; }
    // Both counts are absolute, not increments. The callers pass a received count no higher than
    // the watched one, for example 2 and 3 when the third step's video is seen but its reward is
    // not yet taken.
    void SetLadder(int received, int watched) {
        Chest().SetAdsWatchedCount(watched);
        Chest().SetAdsReceivedCount(received);
    }
    /// The ladder drawn, after its first frame (from which it follows the record).
    WindowChestReward& OpenLadder() {
        WindowChestReward& ladder = Show<WindowChestReward>();
        ladder.Init();
        RunFrames(1);
        return ladder;
    }
    /// "got", "get" (claim button), "ads" (watch button) or "no" for a ladder cell.
    static std::string State(const WindowChestReward& ladder, const std::string& cell) {
        const std::string at = "Safe/Root/" + cell + "/";
        // Names of active parts are joined without stopping at the first, so a cell that shows two
        // at once is noticed: a chest with both Got and Get active reads "gotget". A cell with
        // none of the four active gives an empty string.
        std::string state;
        if (Shown(ladder, at + "Got")) state += "got";
        if (Shown(ladder, at + "Get")) state += "get";
        if (Shown(ladder, at + "GetAds")) state += "ads";
        if (Shown(ladder, at + "NoGot")) state += "no";
        return state;
    }
    static std::vector<std::string> States(const WindowChestReward& ladder) {
        std::vector<std::string> states;
        // The order here is the order of the expected lists in the rows below, with the chest
        // last.
        for (const char* cell : {"Step1", "Step2", "Step3", "Step4", "Step5", "Chest"})
            states.push_back(State(ladder, cell));
        return states;
    }
    static float Fill(const engine::Component& window, const std::string& bar) {
        return Part(window, bar).GetComponent<engine::Image>()->FillAmount();
    }
};

// One state of the record and what the ladder must draw for it. States lists Step1 to Step5 and
// then the chest, as States() returns them.
struct LadderRow : engine::NamedCase {
    int Received;
    int Watched;
    std::vector<std::string> States;
    // Expected fill as a fraction of the five steps claimed: 2 received gives 2 / 5 = 0.4, and 5
    // gives 1.0. The watched count does not move it.
    float Bar;
};

class WindowChestRewardLadderTest : public WindowChestRewardTest, public ::testing::WithParamInterface<LadderRow> {};

TEST_P(WindowChestRewardLadderTest, OnlyTheFirstUnclaimedStepCanBeClaimed) {
    Begin();
    SetLadder(GetParam().Received, GetParam().Watched);
    WindowChestReward& ladder = OpenLadder();
    EXPECT_EQ(States(ladder), GetParam().States);
    // The cells are checked right after the first frame, but the bar gets 0.7 s to reach its
    // value, since the tolerance of 1e-4 leaves no room for a fill still on its way.
    RunFor(0.7);
    EXPECT_NEAR(Fill(ladder, "Safe/Root/Bar/Fill"), GetParam().Bar, 1e-4f);
}

// The two middle rows differ only in the watched count. With 2 received, a third video turns Step3
// from "ads" into "get", while Step4 stays "no" either way. With 5 received the chest reads
// "gotget" at five videos and at six alike.
INSTANTIATE_TEST_SUITE_P(
    Rows, WindowChestRewardLadderTest,
    ::testing::Values(LadderRow{{"Fresh"}, 0, 0, {"ads", "no", "no", "no", "no", "no"}, 0.0f},
                      LadderRow{{"TwoClaimedThreeWatched"}, 2, 3, {"got", "got", "get", "no", "no", "no"}, 0.4f},
                      LadderRow{{"TwoClaimedTwoWatched"}, 2, 2, {"got", "got", "ads", "no", "no", "no"}, 0.4f},
                      LadderRow{{"ChestWaitsForItsVideo"}, 5, 5, {"got", "got", "got", "got", "got", "gotget"}, 1.0f},
                      LadderRow{{"ChestAfterAllVideos"}, 5, 6, {"got", "got", "got", "got", "got", "gotget"}, 1.0f}),
    engine::CaseName());

TEST_F(WindowChestRewardTest, AClaimGrantsTheStepAndTheLadderFollowsTheRecord) {
    Begin();
    // An empty wallet lets the later checks compare plain totals with the sum of the granted
    // steps.
    SetWallet(0, 0);
    SetLadder(0, 1);
    WindowChestReward& ladder = OpenLadder();
    EXPECT_EQ(TextAt(ladder, "Safe/Root/Step1/Title"), "50");
    Press(ladder, "Safe/Root/Step1/Get");
    EXPECT_EQ(Gold(), 50);
    EXPECT_EQ(Chest().CountRewardReceived, 1);
    EXPECT_EQ(State(ladder, "Step1"), "got");
    EXPECT_EQ(State(ladder, "Step2"), "ads");
    // A video watched anywhere shows on the open ladder.
    Chest().SetAdsWatchedCount(2);
    // No frame is run after the setter, so the ladder has to redraw from the record's change
    // itself and not from a later update.
    EXPECT_EQ(State(ladder, "Step2"), "get");
    // Watching on the spot claims at the video's end.
    Chest().SetAdsWatchedCount(2);
    Press(ladder, "Safe/Root/Step2/Get");
    // Two received and two watched leave Step3 on its watch button. The end of the video both
    // counts it and claims the step, with no press on Get: received becomes 3 and gold 50 + 100 =
    // 150, while the gem comes from Step2.
    Press(ladder, "Safe/Root/Step3/GetAds");
    WatchVideo();
    EXPECT_EQ(Chest().CountRewardReceived, 3);
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(Gold(), 150);
}

TEST_F(WindowChestRewardTest, TheChestIsGrantedAtTheClaimAndShownOnceOpened) {
    Begin();
    SetWallet(0, 0);
    SetLadder(5, 6);
    WindowChestReward& ladder = OpenLadder();
    Press(ladder, "Safe/Root/Chest/Get");
    // Granted and saved before the chest is opened: a game closed now keeps it.
    EXPECT_EQ(Chest().CountRewardReceived, 0);
    EXPECT_EQ(Chest().CountAdsWatched, 0);
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(Gems(), 10);
    // Reads the saved profile from disk, not from memory. A file that can't be read becomes an
    // empty string, so the check fails instead of throwing.
    EXPECT_NE(engine::ReadFile(environment.Data() / "profile.wc").value_or("").find("\"CountRewardReceived\":0"),
              std::string::npos);
    ASSERT_TRUE(Windows().IsOpen<WindowChestOpen>());
    EXPECT_FALSE(Windows().IsOpen<WindowReward>());
    // Both counters are back at zero, so the ladder behind the chest window already shows a new
    // round with only Step1 on offer.
    EXPECT_EQ(States(ladder), (std::vector<std::string>{"ads", "no", "no", "no", "no", "no"}));
    RunFor(WindowChestOpen::OpenDelay + 0.1);
    EXPECT_FALSE(Windows().IsOpen<WindowChestOpen>());
    // Stops the test here if the window is absent, because the next line dereferences the pointer
    // from Get.
    ASSERT_TRUE(Windows().IsOpen<WindowReward>());
    // The queue leaves out the reward on screen: the chest holds two, gold and gems, so one is
    // left waiting.
    EXPECT_EQ(Windows().Get<WindowReward>()->Queue().size(), 1u) << "the gold on show, the gems next";
    EXPECT_EQ(Gold(), 500) << "nothing granted twice";
}

TEST_F(WindowChestRewardTest, TheToastSlidesDownHoldsAndSlidesBackThenCloses) {
    Begin();
    // Three videos watched set the bar's target of 0.6, while the one reward received marks only
    // Step1 as got. Step2 therefore still reads NoGot although its video has been seen.
    SetLadder(1, 3);
    WindowChestRewardNotification& toast = Show<WindowChestRewardNotification>();
    toast.Init();
    auto& root = *Part(toast, "Root").GetComponent<engine::RectTransform>();
    // At counts seconds from Init, not from the mark before. Y is the root's height with -700 as
    // the lowered position, and Fill is the bar, which moves only once the toast is down.
    const struct {
        double At;
        float Y;
        float Fill;
        bool Open;
    } marks[] = {{0.0, 0, 0, true},       {0.4, -700, 0, true},    {0.8, -700, 0, true},
                 {1.4, -700, 0.6f, true}, {2.4, -700, 0.6f, true}, {2.85, 0, 0.6f, false}};
    double now = 0;
    for (const auto& mark : marks) {
        // Runs just the difference between marks, for example 0.8 - 0.4 = 0.4 s. The last mark
        // reads the root and the bar after the window has closed, so the closed toast's objects
        // must still exist at that moment.
        RunFor(mark.At - now);
        now = mark.At;
        SCOPED_TRACE(mark.At);
        EXPECT_NEAR(root.AnchoredPosition().y, mark.Y, 25.0f);
        EXPECT_NEAR(Fill(toast, "Root/Container/Bar/Fill"), mark.Fill, 0.02f);
        EXPECT_EQ(Windows().IsOpen<WindowChestRewardNotification>(), mark.Open);
    }
    EXPECT_TRUE(Shown(toast, "Root/Container/Step1/Got"));
    EXPECT_TRUE(Shown(toast, "Root/Container/Step2/NoGot"));
    EXPECT_EQ(TextAt(toast, "Root/Container/Step5/Title"), "150");
}

TEST_F(WindowChestRewardTest, AToastWithFewerStepsThanVideosUsesItsLast) {
    std::string toast = engine::Assets::ReadText("Worm/Prefabs/Windows/WindowChestRewardNotificationPrefab").value();
    const std::string steps = "\"_steps\": [0, 0.2, 0.4, 0.6, 0.8, 1.0]";
    // Guards the replace below, where a position of npos would throw.
    ASSERT_NE(toast.find(steps), std::string::npos);
    // The watched count is the index into this list. Three entries end at index 2, so five videos
    // must stop at the last value, 0.75, and not read past the end.
    toast.replace(toast.find(steps), steps.size(), "\"_steps\": [0, 0.5, 0.75]");
    engine::Assets::Mount("Worm/Prefabs/Windows/WindowChestRewardNotificationPrefab", toast);
    Begin();
    SetLadder(0, 5);
    WindowChestRewardNotification& window = Show<WindowChestRewardNotification>();
    window.Init();
    RunFor(1.5);
    EXPECT_NEAR(Fill(window, "Root/Container/Bar/Fill"), 0.75f, 1e-4f);
}

TEST_F(WindowChestRewardTest, AVideoOutsideHomeShowsTheToastAndATapOpensTheLadder) {
    Begin();
    IAdvertisementService* service = Manager<GameMasterManager>::Instance()->Services().AdvertisementService();
    // Raises the service's completion event directly, so no video has to play.
    service->OnVideoCompleted().Invoke(AdSource::None, AdType::Reward, true);
    WindowChestRewardNotification* toast = Windows().Get<WindowChestRewardNotification>();
    ASSERT_NE(toast, nullptr);
    toast->OnClick();
    EXPECT_TRUE(Windows().IsOpen<WindowChestReward>());
    EXPECT_EQ(State(*Windows().Get<WindowChestReward>(), "Step1"), "get");
}

TEST_F(WindowChestRewardTest, AVideoAtHomeCountsWithoutTheToast) {
    Begin();
    engine::Scenes::LoadScene("Home");
    RunFrames(2);
    // Taken after the scene has loaded, so the difference of one comes from the event alone.
    const int before = Chest().CountAdsWatched;
    Manager<GameMasterManager>::Instance()->Services().AdvertisementService()->OnVideoCompleted().Invoke(
        AdSource::None, AdType::Reward, true);
    EXPECT_EQ(Chest().CountAdsWatched, before + 1);
    EXPECT_FALSE(Windows().IsOpen<WindowChestRewardNotification>());
}

struct ChestViewRow : engine::NamedCase {
    std::string Id;
    std::string Icon;
};

class WindowChestOpenTest : public WindowChestRewardTest, public ::testing::WithParamInterface<ChestViewRow> {};

TEST_P(WindowChestOpenTest, TheChestOpensRunsItsActionOnceAndCloses) {
    Begin();
    WindowChestOpen& chest = Show<WindowChestOpen>();
    int done = 0;
    chest.Init(GetParam().Id, [&] { ++done; });
    EXPECT_EQ(Part(chest, "Picture").GetComponent<engine::Image>()->Sprite(), GetParam().Icon);
    // Stops 0.1 s short of the delay, and the 0.2 s run further down ends 0.1 s past it, which
    // brackets the moment the action runs.
    RunFor(WindowChestOpen::OpenDelay - 0.1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Part(chest, "Picture").GetComponent<engine::RectTransform>()->Size().x > 0, true);
    RunFor(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(chest.IsClosing);
    // A further second shows that the closing window does not run its action again.
    RunFor(1);
    EXPECT_EQ(done, 1);
}

// The last row passes an id that has no look of its own, so the picture stays on the chest_wood
// sprite.
INSTANTIATE_TEST_SUITE_P(Rows, WindowChestOpenTest,
                         ::testing::Values(ChestViewRow{{"LadderChest"}, "chest_wood", "Worm/Sprites/Shop/chest_wood"},
                                           ChestViewRow{{"ShopChest"}, "pack_chest", "Worm/Sprites/Shop/pack_chest"},
                                           ChestViewRow{
                                               {"UnknownKeepsTheLook"}, "chest_gold", "Worm/Sprites/Shop/chest_wood"}),
                         engine::CaseName());

TEST_F(WindowChestRewardTest, AFailingChestActionIsSwallowedAndTheWindowStillCloses) {
    Begin();
    WindowChestOpen& chest = Show<WindowChestOpen>();
    chest.Init("chest_wood", [] { throw std::runtime_error("broken"); });
    // Capture starts before the delay runs out, as the failure is logged only when the action
    // runs. The exception must not escape RunFor, or the checks after it are not reached.
    engine::LogCapture log;
    RunFor(WindowChestOpen::OpenDelay + 0.1);
    EXPECT_TRUE(chest.IsClosing);
    EXPECT_TRUE(log.Contains("Chest open action failed: broken"));
}

TEST_F(WindowChestRewardTest, TheRewardListShowsEveryLadderRewardButTheChest) {
    Begin();
    WindowChestRewardOpen& list = Show<WindowChestRewardOpen>();
    list.Init();
    RunFrames(1);
    EXPECT_EQ(Cells<PurchaseRewardPreviewItem>(list, "Safe/Root/Container").size(), 5u);
}

}  // namespace
