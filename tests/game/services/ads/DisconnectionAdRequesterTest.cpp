/*
 * Checks that ads are asked for again when the internet returns after a loss, and not while it
 * simply stays up. The checker, a counting ad manager and the requester share one object. The test
 * writes the checker's flag by hand, then steps the world so the requester can react, and reads
 * the outcome from the request count and the requester's two public flags.
 */
#include "game/services/ads/DisconnectionAdRequester.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/services/ads/IMediationAdManager.h"
#include "game/services/ads/InternetChecker.h"
#include "tests/support/GameEnvironment.h"

namespace {

// Both a component and an ad manager, so it can sit on the requester's object and stand in for the
// real mediation there.
struct CountingAdManager : engine::Behaviour, IMediationAdManager {
    int Requests = 0;
    void RequestAllAds() override { ++Requests; }
};

class DisconnectionAdRequesterTest : public ::testing::Test {
protected:
    DisconnectionAdRequesterTest() {
        // Equal to the frame time used below, so the three frames of a switch cover about three
        // fixed steps.
        world.Time().FixedDeltaTime = 0.01f;
        engine::GameObject* object = engine::GameObject::Create("AdsManager");
        checker = object->AddComponent<InternetChecker>();
        checker->coldownTime = 1e9f;  // the test says when the internet is there, no probe
        manager = object->AddComponent<CountingAdManager>();
        requester = object->AddComponent<DisconnectionAdRequester>();
    }
    void Internet(bool available) {
        checker->IsInternetAvilable = available;
        // More than one step per switch, so a request repeated on each step would push the count
        // past one.
        for (int step = 0; step < 3; ++step) world.RunFrame(0.01f);
    }

    engine::GameEnvironment environment;
    engine::World world;
    InternetChecker* checker = nullptr;
    CountingAdManager* manager = nullptr;
    DisconnectionAdRequester* requester = nullptr;
};

TEST_F(DisconnectionAdRequesterTest, AsksForAllAdsOnceEachTimeTheInternetComesBackAfterALoss) {
    engine::LogCapture log;
    Internet(true);  // online from the start: the ads of the start-up stand
    EXPECT_EQ(manager->Requests, 0);
    EXPECT_TRUE(requester->isConnectAfterDisconnect);

    Internet(false);
    EXPECT_FALSE(requester->isConnectAfterDisconnect);
    EXPECT_FALSE(requester->IsAdWasRequestedAfterDisconnect);
    EXPECT_EQ(manager->Requests, 0);

    Internet(true);
    EXPECT_EQ(manager->Requests, 1);  // once, though every step sees the internet
    EXPECT_TRUE(requester->IsAdWasRequestedAfterDisconnect);
    EXPECT_EQ(log.Count("Ads was requested after network connect"), 1);

    // The second loss arms the requester again: one request per return makes two in total.
    Internet(false);
    Internet(true);
    EXPECT_EQ(manager->Requests, 2);
}

TEST_F(DisconnectionAdRequesterTest, WithoutAnAdManagerOnItsObjectAReturnOnlyMovesItsFlags) {
    auto* alone = engine::GameObject::Create("Alone");
    auto* aloneChecker = alone->AddComponent<InternetChecker>();
    aloneChecker->coldownTime = 1e9f;
    auto* aloneRequester = alone->AddComponent<DisconnectionAdRequester>();
    aloneChecker->IsInternetAvilable = false;
    world.RunFrame(0.01f);
    aloneChecker->IsInternetAvilable = true;
    world.RunFrame(0.01f);
    // The flags end as they would with a manager present, though there is nothing to ask for ads.
    EXPECT_TRUE(aloneRequester->IsAdWasRequestedAfterDisconnect);
    EXPECT_TRUE(aloneRequester->isConnectAfterDisconnect);
}

}  // namespace
