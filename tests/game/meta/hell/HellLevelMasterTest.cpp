/*
 * Tests the master of the hell scene: the sliding circles, the gold-carrying butterflies and the
 * buildings on their places. Butterflies are caught by pointer events at screen points worked out
 * from scene positions, while buildings follow purchases and events from the profile. The pause
 * between gold carriers lives in the prefs as an absolute time, so it outlasts a scene and can be
 * set before one is loaded.
 */
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/profile/ProfileClock.h"
#include "game/profile/ProfileEvents.h"
#include "tests/game/meta/hell/HellTestSupport.h"

namespace {

using HellLevelMasterTest = HellTest::Fixture;

TEST_F(HellLevelMasterTest, CirclesStand22ApartAndALaterSlideReplacesAnEarlierOne) {
    Enter({});
    ASSERT_EQ(Master().CircleCount(), 2);
    // No frame runs between the two calls, so the second comes while the first slide is pending.
    // If both went on, the circles could end at the wrong offset.
    Master().ShowCircle(1, false);
    Master().ShowCircle(0, false);
    RunFor(0.6);
    EXPECT_EQ(Master().CurrentCircle, 0);
    engine::Transform& circles = engine::GameObject::Find("Circles")->GetTransform();
    engine::GameObject* circle1 = &circles.Find("_circle1")->GetGameObject();
    engine::GameObject* circle2 = &circles.Find("_circle2")->GetGameObject();
    EXPECT_FLOAT_EQ(circle1->GetTransform().LocalPosition().x, 0);
    EXPECT_TRUE(circle1->ActiveSelf());
    // A circle's offset is its distance from the current one times 22: circle index 1 stands at 22
    // while index 0 is shown.
    EXPECT_FLOAT_EQ(circle2->GetTransform().LocalPosition().x, 22);
    EXPECT_FALSE(circle2->ActiveSelf());
    // The nearest indexes outside 0 and 1; both are ignored and the current circle stays.
    for (int outside : {-1, 2}) {
        Master().ShowCircle(outside, true);
        EXPECT_EQ(Master().CurrentCircle, 0);
    }
}

// Seven carriers: six fly, the seventh waits; the nearest of all, flying or not, is caught
// within 2 units, and its gold moves the stored pause once.
TEST_F(HellLevelMasterTest, TheNearestButterflyOfAllIsCaughtAndPaysOnce) {
    Enter({7});
    const auto& list = Master().Butterflies();
    ASSERT_EQ(list.size(), 7u);
    int flying = 0;
    for (const auto& b : list) flying += b->GetGameObject().ActiveSelf();
    EXPECT_EQ(flying, 6) << "spawned while hidden, the first six still fly";
    EXPECT_FALSE(list[6]->GetGameObject().ActiveSelf());
    Master().HideShowButterfly(false);
    // Puts them in a row one unit apart, x from -6 to 0 at y 9, so the distances below are known.
    // The seventh stands at x 0.
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->GetTransform().SetPosition({-6.0f + static_cast<float>(i), 9, -1});
    list[6]->GetGameObject().SetActive(false);
    const long long gold = Gold();
    // The press lands 0.3 from the seventh and 1.3 from the sixth. Both are within reach, so only
    // the choice of the nearest picks the inactive one.
    const engine::Vector3 near6 = list[6]->GetTransform().Position() + engine::Vector3(0.3f, 0, 0);
    Feed(engine::InputEvent::PointerDown(ScreenOf(near6)));
    RunFrames(1);
    EXPECT_EQ(Master().Catched(), list[6].Get()) << "inactive entries are candidates too";
    EXPECT_EQ(Gold(), gold + 10);
    const long long stored = PrefsHelper::LoadDefault<long long>(PrefsType::HellButterflyGoldTimer, 0);
    // The first catch sets the next time for gold 60 seconds ahead.
    EXPECT_EQ(stored, Core::Profile::NowUnixSeconds() + 60);
    Feed(engine::InputEvent::PointerUp(ScreenOf(near6)));
    RunFrames(1);
    EXPECT_EQ(Master().Catched(), nullptr);
    EXPECT_FALSE(list[6]->GetGameObject().ActiveSelf()) << "a carrier lets go and rests";

    // Another carrier inside the pause: paid, the stored time kept.
    list[0]->GetTransform().SetPosition({0, 0, -1});
    // 1.5 units away, inside the limit of 2, and far from the row left at y 9.
    Feed(engine::InputEvent::PointerDown(ScreenOf({1.5f, 0, -1})));
    RunFrames(1);
    EXPECT_EQ(Master().Catched(), list[0].Get()) << "within 2 units";
    EXPECT_EQ(Gold(), gold + 20);
    EXPECT_EQ(PrefsHelper::LoadDefault<long long>(PrefsType::HellButterflyGoldTimer, 0), stored);
    Feed(engine::InputEvent::PointerUp(ScreenOf({1.5f, 0, -1})));
    RunFrames(1);
}

TEST_F(HellLevelMasterTest, AStoredPauseDelaysTheCarriersAndNoFunnyButterflySpawnsNone) {
    // Must be saved before Enter, since the carriers are planned when the scene loads.
    PrefsHelper::Save(PrefsType::HellButterflyGoldTimer, engine::Clock::Current().UtcNowSeconds() + 30);
    Enter({1});
    EXPECT_TRUE(Master().Butterflies().empty());
    // 29 seconds fall short of the stored 30; the 1.5 more below pass it.
    RunFor(29);
    EXPECT_TRUE(Master().Butterflies().empty());
    RunFor(1.5);
    EXPECT_EQ(Master().Butterflies().size(), 1u);
}

TEST_F(HellLevelMasterTest, OwnedBuildingsStandOnTheirPlacesAndFollowThePurchases) {
    // Hell level 2 is what the saw's second level needs.
    Enter({0, true, 1000, 2});
    EXPECT_EQ(Master().GetBuilding(0), nullptr);
    // A place that does not exist gives null, not an error.
    EXPECT_EQ(Area().GetPlace(7), nullptr);
    Area().Clear(0);  // an empty place: nothing happens
    ASSERT_TRUE(Player().Hell.BuyBuilding(Building("hell_building_saw_1")));
    // Read with no frame in between: the purchase itself puts the building on its place.
    auto* view = Area().GetPlace(0)->Building.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(view->Root())) << "a built building shows at once";
    EXPECT_EQ(Master().GetBuilding(0), view->Center());
    EXPECT_FALSE(Area().IsFree(0));
    RunFor(1.2);
    EXPECT_NEAR(view->GetTransform().LocalScale().x, 1, 1e-4) << "grown in";

    ASSERT_TRUE(Player().Hell.BuyBuilding(Building("hell_building_saw_2")));
    RunFrames(1);
    auto* upgrade = Area().GetPlace(0)->Building.Get();
    ASSERT_NE(upgrade, nullptr);
    // An upgrade puts up a new view. The old pointer is only compared here and must not be
    // dereferenced any more.
    EXPECT_NE(upgrade, view);
    EXPECT_FALSE(Shown(upgrade->Root())) << "under construction";
    ASSERT_TRUE(Player().Hell.BuyBuilding(Building("hell_building_2")));
    auto other = Player().Hell.GetBuildingByType(1);
    // The event goes to every listener, so a view has to check that the building is its own before
    // it opens.
    Manager<EventManager>::Instance()->Publish(HellBuildCompleteEvent{other});
    EXPECT_FALSE(Shown(upgrade->Root())) << "another building's completion";
    const auto saw = Player().Hell.GetBuildingByType(0);
    saw->Build();
    // The view is fetched from the place again, since completion may have replaced it.
    auto* opened = Area().GetPlace(0)->Building.Get();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(Shown(opened->Root()));
}

}  // namespace
