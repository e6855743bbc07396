/*
 * Exercises the ad facade end to end: rewarded videos and who gets paid, input while an ad is on
 * screen, the stored "ads removed" number, banners, and the shape of the ad identifiers. Requests
 * go in through AdsManager, frames let the ad answer, and the outcome shows in callbacks,
 * preferences and the journal. Each rewarded request replaces the action of the one before it, so
 * one finished video pays one action. Build already shows a banner, which the banner counts have
 * to include.
 */
#include "game/services/ads/AdsManager.h"

#include <gtest/gtest.h>
#include <regex>
#include <tuple>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PreferenceStore.h"
#include "game/services/ads/AdsSettings.h"
#include "game/services/ads/BannerHider.h"
#include "tests/game/services/ads/AdsFixture.h"

namespace {

using AdsManagerTest = AdsFixture;

TEST_F(AdsManagerTest, TwoRewardedRequestsInARowPayOnlyTheSecondOnce) {
    Build();
    std::vector<std::tuple<AdSource, AdType, bool>> completed;
    service->OnVideoCompleted().AddListener(
        [&](AdSource source, AdType type, bool shown) { completed.emplace_back(source, type, shown); });
    int first = 0, second = 0;
    ads->ShowRewardVideo("000", [&] { ++first; });
    // Requested before a frame has run, so the first video has not answered yet and its action is
    // replaced.
    ads->ShowRewardVideo("", [&] { ++second; });
    for (int frame = 0; frame < 3; ++frame) world.RunFrame(0.01f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Count("ads", "completed"), 1);
    // The facade's call names no source, so the service reports AdSource::None.
    EXPECT_EQ(completed, (std::vector<std::tuple<AdSource, AdType, bool>>{{AdSource::None, AdType::Reward, true}}));

    // A later video pays its own action only; the earlier one stays detached.
    ads->ShowRewardVideo("", [&] { ++first; });
    world.RunFrame(0.01f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(completed.size(), 2u);
}

TEST_F(AdsManagerTest, WhileAnAdCoversTheScreenTheGameTakesNoInput) {
    Build(R"({"initDelay": 0, "placeholderSeconds": 0.05})");
    engine::InputSystem& input = engine::InputSystem::Current();
    int paid = 0;
    ads->ShowRewardVideo("", [&] { ++paid; });
    // Adding 10 instead of 1 makes the sum tell who was paid: 10 is the second alone, 1 the first
    // alone, 11 both.
    ads->ShowRewardVideo("", [&] { paid += 10; });  // the first one is still on screen
    EXPECT_TRUE(input.IsSuspended());
    input.Feed(engine::InputEvent::PointerDown({10, 10}));
    world.RunFrame(0.01f);
    EXPECT_FALSE(engine::Input::GetMouseButtonDown(0));
    for (int frame = 0; frame < 10; ++frame) world.RunFrame(0.01f);
    EXPECT_EQ(paid, 10);  // only the second action, once
    EXPECT_FALSE(input.IsSuspended());
    // The same press now gets through, which shows that the earlier one was held back by the ad
    // and not by the way it was fed.
    input.Feed(engine::InputEvent::PointerDown({10, 10}));
    world.RunFrame(0.01f);
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
}

TEST_F(AdsManagerTest, ASkippedOrUnreadyVideoPaysNothing) {
    Build(R"({"initDelay": 0, "placeholderSeconds": 0, "rewardedOutcome": "skipped"})");
    int paid = 0;
    ads->ShowRewardVideo("", [&] { ++paid; });
    world.RunFrame(0.01f);
    EXPECT_EQ(Count("ads", "skipped"), 1);
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsManagerTest, NothingIsReadyBeforeTheMediationServiceAnswers) {
    Build(R"({"initDelay": 1, "placeholderSeconds": 0})");
    int paid = 0;
    ads->ShowRewardVideo("", [&] { ++paid; });
    EXPECT_FALSE(ads->IsRewardReady());
    EXPECT_FALSE(ads->AdsInit);
    EXPECT_EQ(Count("ads", "show"), 0);
    // 1.1 seconds, which together with the two frames of Build passes the 1-second delay.
    for (int frame = 0; frame < 110; ++frame) world.RunFrame(0.01f);
    EXPECT_TRUE(ads->AdsInit);
    EXPECT_TRUE(ads->IsRewardReady());
    EXPECT_EQ(paid, 0);  // a request without a ready video is dropped, not queued
    EXPECT_EQ(Count("attribution", "init"), 1);
}

TEST_F(AdsManagerTest, AdsRemovedIsARawIntegerCreatedAsZero) {
    Build();
    engine::PreferenceStore::DeleteKey(AdsManager::ADS_REMOVED);
    EXPECT_FALSE(ads->ADSRemovedGet());
    ASSERT_TRUE(engine::PreferenceStore::HasKey(AdsManager::ADS_REMOVED));
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::PreferenceStore::GetInt(AdsManager::ADS_REMOVED, -1), 0);
    EXPECT_TRUE(ads->CanShowInter());
    // The start-up banner is already in the journal, so the checks compare with this count instead
    // of zero.
    const int bannersBefore = Count("ads", "bannerShown");
    ads->ShowBaner("");
    EXPECT_EQ(Count("ads", "bannerShown"), bannersBefore + 1);

    int changes = 0;
    ads->OnRemoveAdsStateChanged.AddListener([&] { ++changes; });
    ads->SetIsAdsRemoved(true);
    EXPECT_EQ(engine::PreferenceStore::GetInt(AdsManager::ADS_REMOVED, -1), 1);
    EXPECT_TRUE(ads->IsAdsRemoved());
    EXPECT_EQ(changes, 1);
    ads->ShowBaner("");
    EXPECT_EQ(Count("ads", "bannerShown"), bannersBefore + 1);  // removed: no banner
    EXPECT_FALSE(ads->CanShowInter());

    // Only 1 counts as removed.
    engine::PreferenceStore::SetInt(AdsManager::ADS_REMOVED, 2);
    EXPECT_FALSE(ads->IsAdsRemoved());
    // Raises the event although 2 already read as not removed, which brings `changes` to 2.
    ads->SetIsAdsRemoved(false);
    EXPECT_EQ(engine::PreferenceStore::GetInt(AdsManager::ADS_REMOVED, -1), 0);
    EXPECT_EQ(changes, 2);
}

TEST_F(AdsManagerTest, ABannerHiderHidesAndShowsAtEachEnableAndDisable) {
    Build();
    engine::GameObject* window = engine::GameObject::Create("Window");
    window->AddComponent<BannerHider>();
    window->SetActive(false);
    window->SetActive(true);
    window->SetActive(false);
    // The start-up banner, then a show at each of the two disables.
    EXPECT_EQ(Count("ads", "bannerShown"), 3);
    // Two hides come from the enables, one at AddComponent and one at SetActive(true), and two
    // from the shows at the disables. The start-up show adds none, as no view existed before it.
    EXPECT_EQ(Count("ads", "bannerHidden"), 2 + 2);  // each show hides the view first
    EXPECT_TRUE(ads->isBannerShowed);
}

TEST_F(AdsManagerTest, TheBannerViewKeepsThePlaceOfItsFirstShow) {
    Build();  // the start-up banner, at the bottom
    MediationAds::ShowBanner(engine::BannerPosition::TopCenter);
    const auto shown = Entries("ads", "bannerShown");
    ASSERT_EQ(shown.size(), 2u);
    // Entry 0 is the start-up banner; entry 1 is the show that asked for the top and still reports
    // the bottom.
    EXPECT_EQ(shown[1]["position"], "bottomCenter");
}

TEST(AdsManagerIdentifiers, TheAdUnitsAndTheMediationKeyComeFromTheirSettingsInTheirShapes) {
    const AdsSettings& ids = AdsManager::Identifiers();
    const std::regex unit("[0-9a-f]{16}");
    // regex_match must cover the whole string, so an identifier that is too long or has a stray
    // blank fails as well.
    for (const std::string* id : {&ids.bannerAdUnit, &ids.interstitialAdUnit, &ids.rewardedAdUnit})
        EXPECT_TRUE(std::regex_match(*id, unit)) << *id;
    EXPECT_TRUE(std::regex_match(ids.SdkKey, std::regex("[A-Za-z0-9_]{86}"))) << ids.SdkKey;
    EXPECT_NE(ids.bannerAdUnit, ids.interstitialAdUnit);
    EXPECT_NE(ids.interstitialAdUnit, ids.rewardedAdUnit);
}

}  // namespace
