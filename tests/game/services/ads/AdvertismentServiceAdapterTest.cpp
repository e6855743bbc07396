/*
 * Tests when the ad service lets an interstitial through and what it reports afterwards. Two gates
 * must both be open: a cool-down in game seconds, and a pacing system, chosen by the remote
 * InterType, that counts level starts or time. Tests call Build, then Pacing, and move time and
 * level starts separately to see which gate holds. A shown interstitial reports its completion
 * when it closes, a frame later, and that report in turn drives the pacing. The last test covers
 * the empty service, which needs none of this.
 */
#include "game/services/ads/AdvertismentServiceAdapter.h"

#include <gtest/gtest.h>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/services/ads/AdvertisementEmptyService.h"
#include "game/services/ads/ExtendedInterstitialSystem.h"
#include "game/services/ads/InterstitialSystemCounter.h"
#include "game/services/ads/TimeInterstitialSystem.h"
#include "tests/game/services/ads/AdsFixture.h"

namespace {

using AdvertismentServiceAdapterTest = AdsFixture;

TEST_F(AdvertismentServiceAdapterTest, CoolsDownNinetySecondsOnTheFirstStartThenSixty) {
    Build();
    // With no start delay and no period the pacing is open from the beginning, so the cool-down
    // alone decides.
    Pacing(0, 0, 0);
    RunGameSeconds(89);
    EXPECT_FALSE(service->IsCanShowInterstitial());
    EXPECT_FALSE(service->ShowInterstitialVideo(AdSource::LevelStart, nullptr));
    RunGameSeconds(1);
    ASSERT_TRUE(service->IsCanShowInterstitial());
    EXPECT_TRUE(service->ShowInterstitialVideo(AdSource::LevelStart, nullptr));
    // The ad closes in this frame; the journal has its "closed" entry only afterwards.
    world.RunFrame(0.01f);
    EXPECT_EQ(Count("ads", "closed"), 1);

    // The first gap after a show is 90 seconds again, every later one 60.
    RunGameSeconds(89);
    EXPECT_FALSE(service->IsCanShowInterstitial());
    RunGameSeconds(1);
    ASSERT_TRUE(service->ShowInterstitialVideo(AdSource::LevelStart, nullptr));
    world.RunFrame(0.01f);
    RunGameSeconds(59);
    EXPECT_FALSE(service->IsCanShowInterstitial());
    RunGameSeconds(1);
    EXPECT_TRUE(service->IsCanShowInterstitial());
}

TEST_F(AdvertismentServiceAdapterTest, ALaterStartOnTheDeviceCoolsDownSixtySeconds) {
    // Saved before Build, because the service created there picks its first cool-down by this
    // flag: 60 seconds instead of 90.
    PrefsHelper::Save(PrefsType::SecondEnterInter, true);
    Build();
    Pacing(0, 0, 0);
    RunGameSeconds(59);
    EXPECT_FALSE(service->IsCanShowInterstitial());
    RunGameSeconds(1);
    EXPECT_TRUE(service->IsCanShowInterstitial());
}

TEST_F(AdvertismentServiceAdapterTest, CounterLetsTwoStartsPassThenCountsThreeAndStaysReached) {
    Build();
    Pacing(0, 2, 3);
    // Taken after Pacing, since the type set there decides which system the service holds; the
    // cast also proves that type 0 gives the counter.
    auto counter = std::dynamic_pointer_cast<InterstitialSystemCounter>(service->InterstitialSystem());
    ASSERT_TRUE(counter);
    // Delay counter, period counter and permission after each start. Starts 1 and 2 fill the
    // delay, 3 to 5 fill the period, and the sixth leaves the period at 3, so an unused permission
    // is neither lost nor added up.
    const std::vector<std::tuple<int, int, bool>> afterEachStart = {{1, 0, false}, {2, 0, false}, {2, 1, false},
                                                                    {2, 2, false}, {2, 3, true},  {2, 3, true}};
    for (const auto& [delay, period, canShow] : afterEachStart) {
        StartLevel();
        EXPECT_EQ(counter->StartDelayCounter, delay);
        EXPECT_EQ(counter->PeriodCounter, period);
        EXPECT_EQ(counter->IsCanShow(), canShow);
    }
    StartLevel(LevelType::Daily);  // daily and event levels change no counter
    StartLevel(LevelType::Event);
    EXPECT_EQ(counter->PeriodCounter, 3);
}

TEST_F(AdvertismentServiceAdapterTest, DailyAndEventLevelsAndAStoppedSystemCountNothing) {
    Build();
    Pacing(0, 2, 3);
    auto counter = service->InterstitialSystem();
    StartLevel(LevelType::Daily);
    StartLevel(LevelType::Event);
    EXPECT_EQ(counter->StartDelayCounter, 0);
    // Stops the pacing system as well as the ads, so the usual level started next is not counted.
    service->EnableAds(false);
    StartLevel();
    EXPECT_EQ(counter->StartDelayCounter, 0);
}

TEST_F(AdvertismentServiceAdapterTest, AlternatingPeriodsSwitchAtEveryShownLevelStartInterstitial) {
    Build();
    Pacing(1, 0, 2, 4);
    auto extended = std::dynamic_pointer_cast<ExtendedInterstitialSystem>(service->InterstitialSystem());
    ASSERT_TRUE(extended);
    // Two starts meet the first period of 2. They still count later: no level starts between the
    // first two shows, yet the second is allowed.
    StartLevel();
    StartLevel();
    RunGameSeconds(90);
    ASSERT_TRUE(service->ShowInterstitialVideo(AdSource::LevelStart, nullptr));
    world.RunFrame(0.01f);
    EXPECT_EQ(extended->Period, 2);  // the first period stays in force after the first show
    RunGameSeconds(90);
    ASSERT_TRUE(service->ShowInterstitialVideo(AdSource::LevelStart, nullptr));
    world.RunFrame(0.01f);
    EXPECT_EQ(extended->Period, 4);
    // Two starts satisfied a period of 2 but not one of 4; the two that follow make four and open
    // it again.
    EXPECT_FALSE(extended->IsCanShow());
    StartLevel();
    StartLevel();
    EXPECT_TRUE(extended->IsCanShow());
    // The first gap after a show was 90 seconds; from the second show on, 60 are enough.
    RunGameSeconds(60);
    ASSERT_TRUE(service->ShowInterstitialVideo(AdSource::LevelStart, nullptr));
    world.RunFrame(0.01f);
    EXPECT_EQ(extended->Period, 2);
    EXPECT_EQ(Sent("TryShowInter").size(), 3u);
}

TEST_F(AdvertismentServiceAdapterTest, TimedPacingWaitsItsTimeAfterEachFinishedInterstitial) {
    Build();
    // Type 2 with a delay of one level start and 30 seconds between interstitials; the two periods
    // are not used here.
    Pacing(2, 1, 0, 0, 30);
    auto timed = std::dynamic_pointer_cast<TimeInterstitialSystem>(service->InterstitialSystem());
    ASSERT_TRUE(timed);
    RunGameSeconds(90);
    EXPECT_FALSE(service->IsCanShowInterstitial());  // the start delay
    StartLevel();
    ASSERT_TRUE(service->IsCanShowInterstitial());  // no video finished yet: only the cool-down
    ASSERT_TRUE(service->ShowInterstitialVideo(AdSource::LevelStart, nullptr));
    world.RunFrame(0.01f);
    RunGameSeconds(60);  // the cool-down has passed, the pacing's 30 s too
    // Asks the pacing itself, not the service, so the cool-down has no part in this answer.
    EXPECT_TRUE(timed->IsCanShow());
    // A rewarded skip resets the timer.
    service->OnVideoCompleted().Invoke(AdSource::Skip, AdType::Reward, true);
    EXPECT_FALSE(service->IsCanShowInterstitial());
    // Passes the 30 seconds since the reset. With the 60 before, it also makes 90.5 seconds since
    // the show, beyond the 90-second gap that follows a first show.
    RunGameSeconds(30.5);
    EXPECT_TRUE(service->IsCanShowInterstitial());
}

TEST_F(AdvertismentServiceAdapterTest, AnUnknownPacingTypeNeverAllowsAndReportsFalse) {
    Build();
    Pacing(7, 0, 0);
    EXPECT_EQ(service->InterstitialSystem(), nullptr);
    // Lets the cool-down run out, so the refusal below comes from the missing pacing system.
    RunGameSeconds(90);
    // Starts as true, so finding false proves that the callback ran, and ran before the call
    // returned.
    bool ended = true;
    EXPECT_FALSE(service->ShowInterstitialVideo(AdSource::LevelStart, [&](bool shown) { ended = shown; }));
    EXPECT_FALSE(ended);
    service->EnableAds(false);  // only the flag changes
    EXPECT_FALSE(service->IsAdsEnable());
}

TEST_F(AdvertismentServiceAdapterTest, AShownInterstitialReportsItsPlacementOnceWhenItCloses) {
    Build();
    Pacing(0, 0, 0);
    std::vector<std::tuple<AdSource, AdType, bool>> completed;
    service->OnVideoCompleted().AddListener(
        [&](AdSource source, AdType type, bool shown) { completed.emplace_back(source, type, shown); });
    RunGameSeconds(90);
    ASSERT_TRUE(service->ShowInterstitialVideo(AdSource::LevelStart, nullptr));
    const auto tries = Sent("TryShowInter");
    ASSERT_EQ(tries.size(), 1u);
    // The source is the last parameter of the event, stored as a name and value pair.
    EXPECT_EQ(tries[0]["parameters"].back(), engine::Json::array({"from", "LevelStart"}));
    EXPECT_TRUE(completed.empty());
    world.RunFrame(0.01f);
    // One frame closes the ad; the second would expose a repeated report.
    world.RunFrame(0.01f);
    EXPECT_EQ(completed,
              (std::vector<std::tuple<AdSource, AdType, bool>>{{AdSource::LevelStart, AdType::Interstitial, true}}));
}

TEST_F(AdvertismentServiceAdapterTest, NoAdsStopsBannersAndInterstitialsButNotRewardedVideos) {
    // Saved before Build, whose frames would otherwise already show the start-up banner.
    PrefsHelper::Save(PrefsType::NoAds, true);
    Build();
    Pacing(0, 0, 0);
    EXPECT_FALSE(ads->IsAdEnable());
    EXPECT_EQ(Count("ads", "bannerShown"), 0);  // not even the start-up banner
    ads->ShowBaner("MainScreen");
    EXPECT_EQ(Count("ads", "bannerShown"), 0);

    RunGameSeconds(90);
    int ends = 0;
    // The facade refuses after the service's checks passed: the attempt is reported and the
    // cool-down moves all the same; only the answer says no, and the callback waits.
    EXPECT_FALSE(service->ShowInterstitialVideo(AdSource::LevelStart, [&](bool) { ++ends; }));
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(Sent("TryShowInter").size(), 1u);
    EXPECT_EQ(Count("ads", "show"), 0);
    // The service stores the end of the cool-down in this value: the attempt came at second 90,
    // and the gap after a first show adds 90, giving 180.
    EXPECT_EQ(service->LastTimeShowedInter(), 90 + 90);
    EXPECT_FALSE(service->IsCanShowInterstitial());

    int paid = 0;
    ads->ShowRewardVideo("000", [&] { ++paid; });
    world.RunFrame(0.01f);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdvertismentServiceAdapterTest, EnablingAdsOffHidesTheBannerAndStopsThePacing) {
    Build();
    Pacing(0, 2, 3);
    EXPECT_TRUE(ads->isBannerShowed);  // shown once the mediation service was ready
    EXPECT_EQ(Count("ads", "bannerShown"), 1);
    service->EnableAds(false);
    EXPECT_FALSE(ads->isBannerShowed);
    EXPECT_EQ(Count("ads", "bannerHidden"), 1);
    // The system object stays in place and is only switched off, so its counters can still be
    // read.
    EXPECT_FALSE(service->InterstitialSystem()->Enable);
}

TEST_F(AdvertismentServiceAdapterTest, EveryPauseAndResumeRestartsTheSoundAndTheMusic) {
    Build();
    AudioManager* audio = Manager<AudioManager>::Instance();
    engine::AudioSource& music = audio->MusicSource();
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::AudioSource>();
    for (bool paused : {true, false}) {
        SCOPED_TRACE(paused);
        // Set up anew in each pass, because the pass before has stopped one voice and rewound the
        // other.
        music.SetClip(audio->GetClip("mainTrack1"));
        music.Play();
        // Moved off the start, so a time of 0 after the pause can only mean that the music began
        // again and did not simply play on.
        music.SetTime(0.5f);
        other->SetClip(audio->GetClip("mainTrack2"));
        other->Play();
        world.Pause(paused);
        EXPECT_FALSE(other->IsPlaying());  // the output started again: every voice stopped
        EXPECT_TRUE(music.IsPlaying());
        EXPECT_EQ(music.Time(), 0.0f);
    }
}

TEST(AdvertisementEmptyService, AnswersEveryShowWithTrueAndCallsNothingBack) {
    engine::World world;
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<AdvertisementEmptyService>();
    int ends = 0;
    const auto onEnd = [&](bool) { ++ends; };
    EXPECT_TRUE(empty->ShowRewardedVideo("000", onEnd));
    EXPECT_TRUE(empty->ShowInterstitialVideo("", onEnd));
    EXPECT_TRUE(empty->ShowRewardedVideo(AdSource::Skip, onEnd));
    EXPECT_TRUE(empty->ShowInterstitialVideo(AdSource::LevelStart, onEnd));
    // A string_view as second argument selects the overload that takes a placement and no
    // callback.
    empty->ShowRewardedVideo(AdSource::Skip, std::string_view("placement"));
    empty->ShowInterstitialVideo(AdSource::LevelStart, std::string_view("placement"));
    EXPECT_EQ(ends, 0);
    // Never ready, although every show above answered true: callers cannot take that answer as a
    // sign that an ad ran.
    EXPECT_FALSE(empty->IsRewardReady());
    EXPECT_FALSE(empty->IsCanShowInterstitial());
}

}  // namespace
