/*
 * Checks the object that bundles the game's services: where it gets its ad service, how it passes
 * pause and focus on to audio ads, and how the store review prompt runs. The tests take the world
 * and journal helpers from AdsFixture but do not call Build, so there is no ad facade and
 * `service` stays null. What the services did is read back from the journal.
 */
#include "game/services/Services.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/profile/data/ProviderManager.h"
#include "game/services/AnalyticsAppManager.h"
#include "game/services/ads/AdvertismentServiceAdapter.h"
#include "game/services/publisher/StoreReviewManager.h"
#include "tests/game/services/ads/AdsFixture.h"

namespace {

class ServicesTest : public AdsFixture {
protected:
    // Build is not used here, so the two managers are touched by hand before a test creates its
    // services.
    ServicesTest() {
        Manager<ProviderManager>::Instance()->Touch();
        Manager<AnalyticsAppManager>::Instance()->Touch();
    }
};

TEST_F(ServicesTest, UsesTheAdServiceOfTheSceneOrMakesOneThatSurvivesSceneLoads) {
    auto* placed = engine::GameObject::Create("Placed")->AddComponent<AdvertismentServiceAdapter>();
    Services withPlaced;
    EXPECT_EQ(withPlaced.AdvertisementService(), placed);
    EXPECT_EQ(engine::GameObject::Find("AdvManager"), nullptr);

    // Takes effect at once, so the second Services finds no ad service in the scene and has to
    // make its own.
    engine::DestroyImmediate(&placed->GetGameObject());
    Services made;
    engine::GameObject* object = engine::GameObject::Find("AdvManager");
    ASSERT_NE(object, nullptr);
    // Handle 0 stands for belonging to no loaded scene, which is what lets the object outlive a
    // scene change.
    EXPECT_EQ(object->SceneHandle(), 0);
    EXPECT_EQ(made.AdvertisementService(), object->GetComponent<AdvertismentServiceAdapter>());
}

TEST_F(ServicesTest, AudioAdsShowNothingWithoutAFlagAndAnAdUnitAndHearPauseAndFocus) {
    Services services;
    AudioAdsServiceAdapter& audio = services.AudioAdsService();
    audio.ShowHell();
    audio.ShowInHell = true;
    audio.ShowHell();  // no ad unit
    audio.ShowHeaven();
    audio.ShowDaily();
    EXPECT_EQ(Count("audioAds", "show"), 0);
    // With the flag already set, the ad unit was the last thing missing: the same ShowHell call
    // now journals a show.
    audio.CreateAd();
    audio.ShowHell();
    audio.ShowHeaven();  // its flag is off
    EXPECT_EQ(Count("audioAds", "show"), 1);

    services.OnAppPause(true);
    services.OnFocusChange(true);  // focus is the pause negated
    const auto pauses = Entries("audioAds", "pause");
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_EQ(pauses[0]["paused"], true);
    EXPECT_EQ(pauses[1]["paused"], false);
}

TEST_F(ServicesTest, TheReviewPromptLaunchesOnlyAfterARequestWithoutError) {
    for (const bool error : {false, true}) {
        // Both passes share one journal, so it is emptied to let the counts of the second pass
        // start from zero.
        engine::ServicesJournal::ClearMemory();
        environment.WriteServices(error ? R"({"storeReview": {"requestError": true}})" : "{}");
        auto* review = engine::GameObject::Create("Ruskel")->AddComponent<StoreReviewManager>();
        ASSERT_EQ(StoreReviewManager::instance(), review);
        review->AskReview();
        for (int frame = 0; frame < 5; ++frame) world.RunFrame(0.01f);
        EXPECT_EQ(Count("storeReview", "request"), 1);
        EXPECT_EQ(Count("storeReview", "launch"), error ? 0 : 1);
        // Removed at once, so that in the next pass instance() can be the newly created manager.
        engine::DestroyImmediate(&review->GetGameObject());
    }
}

}  // namespace
