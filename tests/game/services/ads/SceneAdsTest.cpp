/*
 * Follows in-scene ads from the start of the service to the impression records in the services
 * journal, and also covers hiding placements and switching their clicks. A test first calls
 * BuildScene, which creates the manager, camera and placement and writes the settings; Serve then
 * needs that manager to start the service and hand it a camera. Time passes through
 * RunRealSeconds, since an impression depends on seconds on screen. The service's state is static
 * and outlives a test's world, so the fixture resets it at both ends.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/render/Camera.h"
#include "engine/services/SceneAdPlacement.h"
#include "engine/services/SceneAdService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/services/ads/HideSceneAds.h"
#include "game/services/ads/SceneAdImpressionReporter.h"
#include "game/services/ads/SceneAdsHolder.h"
#include "game/services/ads/SceneAdsManager.h"
#include "tests/game/services/ads/AdsFixture.h"

namespace {

class SceneAdsTest : public AdsFixture {
protected:
    // Reset before as well as after, so a test starts with a stopped service whatever ran earlier
    // in the process.
    SceneAdsTest() { engine::SceneAdService::Reset(); }
    ~SceneAdsTest() override { engine::SceneAdService::Reset(); }

    /// Ads with in-scene impressions after 2 s; a camera at -10 looking at a placement at the origin.
    void BuildScene(const std::string& mediation = R"({"initDelay": 0, "placeholderSeconds": 0})") {
        manager = engine::GameObject::Create("SceneAdsManager")->AddComponent<SceneAdsManager>();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->GetTransform().SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>()->SetOrthographic(true);
        placement = Placement("home_billboard");
        Build(mediation);
        // Repeats the ads section beside sceneAds, so the document written last holds both. It has
        // to be in place before the service starts, because the tests count on its 2-second
        // impressions and 0.002 revenue.
        environment.WriteServices(R"({"ads": )" + mediation +
                                  R"(, "sceneAds": {"impressionSeconds": 2, "currency": "EUR", "netRevenue": 0.002}})");
    }
    engine::SceneAdPlacement* Placement(const std::string& id) {
        engine::GameObject* object = engine::GameObject::Create("SceneAd_" + id);
        object->AddComponent<engine::BoxCollider>();
        auto* made = object->AddComponent<engine::SceneAdPlacement>();
        engine::GameObject* creative = engine::GameObject::Create("Creative");
        creative->GetTransform().SetParent(&object->GetTransform());
        // Starts hidden, so a test can tell from ActiveSelf whether the service has shown the
        // creative.
        creative->SetActive(false);
        // Plays the part of the scene loader: Fields hands over each serialized field by name and
        // reference. The type is tested with if constexpr because a string or object assignment
        // would not compile for the other field types. Only the string named _placementId gets the
        // id, while a GameObject reference gets the creative whatever its name.
        auto visit = [&](std::string_view name, auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>) {
                if (name == "_placementId") field = id;
            } else if constexpr (std::is_same_v<std::decay_t<decltype(field)>, engine::Ref<engine::GameObject>>) {
                field = creative;
            }
        };
        made->Fields(visit);
        return made;
    }
    void RunRealSeconds(double seconds) {
        // Measured on the world's own realtime clock in frames of 0.1 s, so the run ends on the
        // first frame at or past the target. The small slack in the loop keeps a rounding error
        // from adding a frame: 1.5 s takes 15 frames, not 16.
        const double end = world.Time().RealtimeSinceStartup + seconds;
        while (world.Time().RealtimeSinceStartup + 1e-6 < end) world.RunFrame(0.1f);
    }
    void Serve() {
        manager->Init(true);
        // Calls the scene-change handler directly, with the scene left and the scene entered.
        // Without a camera the service would count no impressions, so this step follows Init.
        manager->SetCamera("", "Home");
    }

    SceneAdsManager* manager = nullptr;
    engine::SceneAdPlacement* placement = nullptr;
};

TEST_F(SceneAdsTest, TheMediationStartsTheServiceWithItsConsentFlagAndTheCameraComesWithTheNextScene) {
    BuildScene(R"({"initDelay": 0, "placeholderSeconds": 0, "consentRequired": true, "consent": "denied"})");
    // Finds the mediation's manager reference by type alone and points it at the fixture's
    // manager, the link a scene would otherwise provide.
    auto visit = [&](std::string_view, auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, engine::Ref<SceneAdsManager>>) field = manager;
    };
    MediationAds::instance.Get()->Fields(visit);
    // Delivers the end of the mediation's start-up by hand, so the service starts at this point
    // and not after some number of frames.
    MediationAds::instance.Get()->OnInitComplete({true, engine::ConsentStatus::Denied, ""});
    const auto consent = Entries("sceneAds", "consent");
    ASSERT_EQ(consent.size(), 1u);
    EXPECT_EQ(consent[0]["granted"], true);  // the consent-required flag, as handed over
    EXPECT_TRUE(engine::SceneAdService::IsStarted());
    EXPECT_FALSE(manager->GetConsentValue());  // the user's own answer: denied
    EXPECT_EQ(engine::SceneAdService::MainCamera(), nullptr);
    // Longer than the 2 seconds an impression takes, so the zero count comes from the missing
    // camera and not from too little time.
    RunRealSeconds(3);
    EXPECT_EQ(Count("sceneAds", "impression"), 0);  // no camera yet: nothing seen, nothing shown
    EXPECT_FALSE(placement->GetGameObject().GetTransform().GetChild(0)->GetGameObject().ActiveSelf());

    engine::Scenes::ActiveSceneChanged().Invoke("Initialize", "Home");
    EXPECT_EQ(engine::SceneAdService::MainCamera(), engine::Camera::Main());
    // A second Init adds another consent entry, which is why the check below reads the last one.
    manager->Init();  // without arguments: the user's consent
    EXPECT_EQ(Entries("sceneAds", "consent").back()["granted"], false);
}

TEST_F(SceneAdsTest, AnImpressionAfterItsSecondsOnScreenReportsRevenueToAttributionAndAnalytics) {
    BuildScene();
    engine::GameObject::Create("Reporter")->AddComponent<SceneAdImpressionReporter>();
    Serve();
    // Half a second short of an impression: the creative is already visible but nothing is counted
    // yet. The next 0.6 s bring the total to 2.1 s, past the limit of 2.
    RunRealSeconds(1.5);
    EXPECT_EQ(Count("sceneAds", "impression"), 0);
    EXPECT_TRUE(placement->GetGameObject().GetTransform().GetChild(0)->GetGameObject().ActiveSelf());
    RunRealSeconds(0.6);
    ASSERT_EQ(Count("sceneAds", "impression"), 1);

    const auto attribution = Entries("attribution", "impression");
    ASSERT_EQ(attribution.size(), 1u);
    const engine::Json& record = attribution[0]["impression"];
    // The keys are compared as a sequence, so their order in the record is part of what is tested,
    // not just their presence.
    std::vector<std::string> keys;
    for (auto it = record.begin(); it != record.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"revenue", "ad_revenue_currency", "network_name", "ad_unit_id", "format",
                                              "creative_id", "revenue_precision"}));
    // A thousand times the configured netRevenue: 0.002 * 1000 = 2.0. The analytics event checked
    // further down carries the 0.002 unscaled.
    EXPECT_NEAR(record["revenue"].get<double>(), 2.0, 1e-9);
    EXPECT_EQ(record["ad_revenue_currency"], "USD");
    EXPECT_EQ(record["ad_unit_id"], "home_billboard");
    EXPECT_EQ(record["format"], "banner");

    const auto sent = Sent("ad_impression");
    ASSERT_EQ(sent.size(), 1u);
    std::vector<std::string> names;
    for (const auto& parameter : sent[0]["parameters"]) names.push_back(parameter[0]);
    EXPECT_EQ(names,
              (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "currency", "value"}));
    // Each parameter is a name and value pair. Positions 4 and 5 are currency and value, as the
    // list of names just compared fixes them.
    EXPECT_EQ(sent[0]["parameters"][4][1], "EUR");
    EXPECT_NEAR(sent[0]["parameters"][5][1].get<double>(), 0.002, 1e-12);

    // Off screen the count starts again.
    placement->GetTransform().SetPosition({100, 0, 0});
    // Long enough for two more impressions if the placement, now 100 units to the side, still
    // counted as seen.
    RunRealSeconds(5);
    EXPECT_EQ(Count("sceneAds", "impression"), 1);
}

TEST_F(SceneAdsTest, AReporterOfAnUnloadedSceneIsNeverCalledAndReportsNeverDouble) {
    BuildScene();
    engine::GameObject* first = engine::GameObject::Create("Reporter");
    first->AddComponent<SceneAdImpressionReporter>();
    // Gives the first reporter a frame of life, so that its removal has a running component to
    // take down and not one that never started.
    world.RunFrame(0.01f);
    engine::DestroyImmediate(first);  // its scene went
    engine::GameObject::Create("Reporter")->AddComponent<SceneAdImpressionReporter>();
    Serve();
    // In frames of 0.1 s this runs 2.1 s: enough for one impression and well short of a second at
    // 4 s. Two records here would therefore mean two reporters answering the same impression.
    RunRealSeconds(2.05);
    ASSERT_EQ(Count("sceneAds", "impression"), 1);
    EXPECT_EQ(Count("attribution", "impression"), 1);
    EXPECT_EQ(Sent("ad_impression").size(), 1u);
}

TEST_F(SceneAdsTest, NoAdsHidesThePlacementsWithoutAReload) {
    BuildScene();
    auto* hider = engine::GameObject::Create("SceneAds")->AddComponent<HideSceneAds>();
    // Fills the hider's list of objects, picked out by its type, with the one placement under
    // test.
    auto visit = [&](std::string_view, auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::vector<engine::Ref<engine::GameObject>>>)
            field = {engine::Ref<engine::GameObject>(&placement->GetGameObject())};
    };
    hider->Fields(visit);
    world.RunFrame(0.01f);
    EXPECT_TRUE(placement->GetGameObject().ActiveSelf());
    // Saved before the listeners are told, so the flag is already there when they run.
    PrefsHelper::Save(PrefsType::NoAds, true);
    ads->SetIsAdsRemoved(false);  // the facade tells its listeners
    EXPECT_FALSE(placement->GetGameObject().ActiveSelf());
}

TEST_F(SceneAdsTest, APressOnTheInterfaceTurnsThePlacementsClickOffAndOneElsewhereOn) {
    engine::DeviceFacts::SetScreenSize(540, 960);
    BuildScene();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->SetLayer(SceneAdsHolder::UiLayer);
    canvas->AddComponent<engine::Canvas>();
    auto* image = engine::GameObject::Create("Button", &canvas->GetTransform())->AddComponent<engine::Image>();
    image->GetGameObject().SetLayer(SceneAdsHolder::UiLayer);
    image->SetRaycastTarget(true);
    engine::RectTransform& rect = image->Rect();
    // With these anchors and no extra size the button covers x from 0 to 270 on the 540-wide
    // screen, at full height. The press at x = 50 lands on it and the one at x = 400 does not.
    rect.SetAnchors({0, 0}, {0.5f, 1});  // the left half of the screen
    rect.SetSizeDelta({0, 0});
    engine::GameObject::Create("Holder")->AddComponent<SceneAdsHolder>();
    Serve();
    world.RunFrame(0.01f);  // laid out
    // Guards the setup: if the raycast missed the button, the first press below would not be a
    // press on the interface at all.
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::Current().RaycastAll({50, 50}, hits);
    ASSERT_FALSE(hits.empty());
    engine::InputSystem& input = engine::InputSystem::Current();
    // The press on the button comes first, so the second case shows the click being turned back on
    // and not merely left at its starting value.
    for (const auto& [point, on] :
         std::vector<std::pair<engine::Vector2, bool>>{{{50, 50}, false}, {{400, 400}, true}}) {
        input.Feed(engine::InputEvent::PointerDown(point));
        world.RunFrame(0.01f);
        EXPECT_EQ(placement->ClickInteraction(), on) << point.x;
        // Released before the next round, so the following PointerDown is a new press.
        input.Feed(engine::InputEvent::PointerUp(point));
        world.RunFrame(0.01f);
    }
}

}  // namespace
