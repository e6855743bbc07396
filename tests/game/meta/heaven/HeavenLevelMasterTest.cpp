/*
 * Checks how the heaven scene's master runs its butterflies, circles and building places. Some
 * tests call its methods directly, others feed pointer events through the input and let a frame
 * pass before looking at the result. The order of the butterfly list decides who flies first, and
 * each butterfly's FlyStartTime decides when it may be swapped out. Buildings follow the player's
 * profile: a purchase or an unequip made there shows up in the scene without a call to the master.
 */
#include "game/meta/heaven/HeavenLevelMaster.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/meta/heaven/WindowHeavenCollectionNew.h"
#include "game/meta/heaven/WindowHellCollectionNew.h"
#include "game/profile/ProfileEvents.h"
#include "tests/game/meta/heaven/HeavenTestSupport.h"

namespace {

using HeavenMasterTest = HeavenTest::Fixture;

TEST_F(HeavenMasterTest, WithoutButterfliesNothingFliesAndTheBuildButtonShows) {
    Enter({});
    EXPECT_TRUE(Master().Butterflies().empty());
    EXPECT_TRUE(Active(Window().GetTransform().Find("Frame/BuildStart")));
    // With an empty list the search for the nearest butterfly has to end with none.
    Tap(ScreenOf(engine::Vector3::Zero()));
    EXPECT_EQ(Master().Catched(), nullptr);
}

TEST_F(HeavenMasterTest, SixFlyAtATimeAndABorderSwapsOneOnlyAfterTwentySecondsWithMoreThanSix) {
    Enter({10});
    ASSERT_EQ(Master().Butterflies().size(), 10u);
    EXPECT_EQ(VisibleButterflies(), 6);
    // All ten exist from the start; indices 0 to 5 fly and 6 to 9 wait switched off.
    for (size_t k = 0; k < 10; ++k) EXPECT_EQ(Master().Butterflies()[k]->GetGameObject().ActiveSelf(), k < 6) << k;
    for (const auto& b : Master().Butterflies()) {
        const engine::Vector3 at = b->GetTransform().Position();
        EXPECT_LE(std::abs(at.x), 6.0f);
        EXPECT_LE(std::abs(at.y), 11.0f);
    }

    HeavenButterflySpriteRender& first = *Master().Butterflies()[0];
    // Called by hand, as a butterfly at a border would do, so the test need not wait for one to
    // get there.
    Master().OnFaceCorner(first);
    EXPECT_TRUE(first.GetGameObject().ActiveSelf()) << "not yet 20 s of flight";
    // Moving the start back 21 s makes the flight longer than 20 s without running the clock.
    first.FlyStartTime = engine::Time::GameTime() - 21;
    // Noted before the swap, because the newcomer must appear exactly where the old one left.
    const engine::Vector3 where = first.GetTransform().Position();
    Master().OnFaceCorner(first);
    EXPECT_FALSE(first.GetGameObject().ActiveSelf());
    EXPECT_EQ(VisibleButterflies(), 6);
    int swappedIn = 0;
    // Any of the four waiting ones may come in, so the loop counts them and checks whichever is
    // active.
    for (size_t k = 6; k < 10; ++k) {
        const HeavenButterflySpriteRender& b = *Master().Butterflies()[k];
        if (!b.GetGameObject().ActiveSelf()) continue;
        ++swappedIn;
        EXPECT_EQ(b.GetTransform().Position(), where);
        EXPECT_FLOAT_EQ(b.FlyStartTime, engine::Time::GameTime()) << "its clock starts anew";
    }
    EXPECT_EQ(swappedIn, 1);
}

TEST_F(HeavenMasterTest, WithSixNoBorderEverSwapsOne) {
    Enter({6});
    HeavenButterflySpriteRender& first = *Master().Butterflies()[0];
    // A start at -100 puts the flight well past 20 s, so only the lack of a seventh butterfly can
    // prevent the swap.
    first.FlyStartTime = -100;
    Master().OnFaceCorner(first);
    EXPECT_EQ(VisibleButterflies(), 6);
}

TEST_F(HeavenMasterTest, APressNearTheNearestButterflyCatchesDragsAndReleasesIt) {
    Enter({3});
    HeavenButterflySpriteRender& target = *Master().Butterflies()[1];
    target.GetTransform().SetPosition({2, 3, 0});
    // The press at (2.5, 3.5) is about 0.7 units from the target and about 13 from these two, so
    // the nearest is beyond doubt despite a frame of flight.
    for (size_t k : {0u, 2u}) Master().Butterflies()[k]->GetTransform().SetPosition({-4, -8, 0});
    Feed(engine::InputEvent::PointerDown(ScreenOf({2.5f, 3.5f, 0})));
    RunFrames(1);
    ASSERT_EQ(Master().Catched(), &target);
    Feed(engine::InputEvent::PointerMove(ScreenOf({-1, 0, 0})));
    RunFrames(1);
    const engine::Vector3 held = target.GetTransform().Position();
    EXPECT_NEAR(held.x, -1, 0.05f);
    EXPECT_NEAR(held.y, 1, 0.05f) << "one unit above the pointer";
    Feed(engine::InputEvent::PointerUp(ScreenOf({-1, 0, 0})));
    RunFrames(1);
    EXPECT_EQ(Master().Catched(), nullptr);
    EXPECT_TRUE(target.GetGameObject().ActiveSelf());
}

TEST_F(HeavenMasterTest, APressFartherThanTwoUnitsOrInBuildModeCatchesNothing) {
    Enter({1});
    HeavenButterflySpriteRender& only = *Master().Butterflies()[0];
    only.GetTransform().SetPosition({0, 0, 0});
    // 2.2 units away, just outside the reach of 2.
    Feed(engine::InputEvent::PointerDown(ScreenOf({2.2f, 0, 0})));
    RunFrames(1);
    EXPECT_EQ(Master().Catched(), nullptr);
    // The button must come up again, or the press in build mode below would not be a new one.
    Feed(engine::InputEvent::PointerUp(ScreenOf({2.2f, 0, 0})));
    RunFrames(1);

    Window().ActivateBuilding(true);
    EXPECT_TRUE(Master().IsHidden());
    EXPECT_FALSE(only.GetGameObject().ActiveSelf());
    // Aimed exactly at the butterfly, so distance cannot be the reason that nothing is caught.
    Feed(engine::InputEvent::PointerDown(ScreenOf(only.GetTransform().Position())));
    RunFrames(1);
    EXPECT_EQ(Master().Catched(), nullptr);
}

TEST_F(HeavenMasterTest, APressAndAReleaseFedTogetherCatchThenRelease) {
    Enter({1});
    HeavenButterflySpriteRender& only = *Master().Butterflies()[0];
    only.GetTransform().SetPosition({1, 1, 0});
    // The input holds a release of a button pressed this frame back to the next frame.
    Feed(engine::InputEvent::PointerDown(ScreenOf({1, 1, 0})));
    Feed(engine::InputEvent::PointerUp(ScreenOf({1, 1, 0})));
    RunFrames(1);
    EXPECT_EQ(Master().Catched(), &only);
    RunFrames(1);
    EXPECT_EQ(Master().Catched(), nullptr);
}

TEST_F(HeavenMasterTest, LeavingBuildModeShowsTheFirstSixOfTheList) {
    Enter({8});
    // Swap the seventh in for the first.
    Master().Butterflies()[0]->FlyStartTime = -100;
    Master().OnFaceCorner(*Master().Butterflies()[0]);
    Master().HideShowButterfly(true);
    EXPECT_EQ(VisibleButterflies(), 0);
    // The flyers from before are not remembered: index 0, swapped out above, flies again and the
    // one that replaced it waits.
    Master().HideShowButterfly(false);
    for (size_t k = 0; k < 8; ++k) EXPECT_EQ(Master().Butterflies()[k]->GetGameObject().ActiveSelf(), k < 6) << k;
}

TEST_F(HeavenMasterTest, CirclesSlideThirteenUnitsApartAndAnIndexOutOfRangeChangesNothing) {
    Enter({});
    ASSERT_EQ(Master().CircleCount(), 3);
    Master().ShowCircle(1, false);
    EXPECT_EQ(Master().CurrentCircle, 1) << "at once, before the slide ends";
    RunFor(0.6);
    const auto& circles = engine::GameObject::Find("Circles")->GetTransform().Children();
    ASSERT_EQ(circles.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const engine::GameObject* circle = &circles[static_cast<size_t>(k)]->GetGameObject();
        // With circle 1 current the three stand at -13, 0 and 13, and only the one at 0 stays
        // switched on.
        EXPECT_FLOAT_EQ(circle->GetTransform().LocalPosition().x, (k - 1) * 13.0f);
        EXPECT_EQ(circle->ActiveSelf(), k == 1);
    }
    // Valid indices are 0 to 2, so these are the nearest wrong ones on either side.
    Master().ShowCircle(-1, true);
    Master().ShowCircle(3, true);
    EXPECT_EQ(Master().CurrentCircle, 1);
}

TEST_F(HeavenMasterTest, UnseenButterfliesArePresentedAndHideTheBuildButton) {
    Enter({2, true, false});
    auto* presentation = Windows().Get<WindowHeavenCollectionNew>();
    ASSERT_NE(presentation, nullptr);
    EXPECT_EQ(presentation->Current(), Player().Heaven.Butterfly[0]);
    EXPECT_FALSE(Active(Window().GetTransform().Find("Frame/BuildStart")));
}

TEST_F(HeavenMasterTest, TheFirstFunnyButterflyIsShownOnceAfterTheHeavenTutorial) {
    StartGame();
    // Given before heaven is entered again, since the master decides on entry whether to show the
    // window.
    const auto funny = Own(6);
    ASSERT_EQ(funny->Static->Category(), ButterflyCategory::Funny);
    Reenter();
    EXPECT_EQ(Windows().Get<WindowHellCollectionNew>(), nullptr) << "the heaven tutorial is not done";

    CompleteTutorial();
    Reenter();
    ASSERT_NE(Windows().Get<WindowHellCollectionNew>(), nullptr);
    // The flag is stored while the window is still open, not when it is confirmed, and it keeps
    // the last entry below from showing the window again.
    EXPECT_TRUE(PrefsHelper::Load<bool>(PrefsType::ButterflyFunnyFirstShowed));
    Windows().Get<WindowHellCollectionNew>()->OnClickOk();
    RunFor(1.1);
    EXPECT_EQ(Windows().Get<WindowHellCollectionNew>(), nullptr);
    Reenter();
    EXPECT_EQ(Windows().Get<WindowHellCollectionNew>(), nullptr) << "once";
}

TEST_F(HeavenMasterTest, EquippedBuildingsStandOnTheirPlacesAndFollowTheProfile) {
    StartGame();
    CompleteTutorial();
    // Bought before the scene is entered, so the building must be placed from the profile while
    // the scene is set up.
    Player().Heaven.BuyBuilding(Building("heaven_building_3"), false);
    Reenter();
    HeavenBuildingArea& area = *Master().BuildingArea();
    ASSERT_NE(Master().GetBuilding(1), nullptr);
    EXPECT_FALSE(area.IsFree(1));
    EXPECT_TRUE(area.IsFree(2));
    // False therefore does not always mean that a building stands there; GetBuilding tells the two
    // apart.
    EXPECT_FALSE(area.IsFree(9)) << "no such place";
    EXPECT_EQ(Master().GetBuilding(2), nullptr);
    EXPECT_NE(Master().GetBuildingPlace(3), nullptr);

    // A purchase on a place swaps the building: the old view goes, the new one pops in shining.
    Player().Heaven.Level = 2;
    Player().Wallet.Add(WalletCurrencyType::Gold, 1000);
    ASSERT_TRUE(Player().Heaven.BuyBuilding(Building("heaven_building_2"), true));
    // The list counts from 0 and places from 1, so index 2 is place 3. The number in a building's
    // id is not its place: heaven_building_2 stands on place 3 and heaven_building_3 on place 1.
    ASSERT_NE(area.BuildPlaces()[2].Building.Get(), nullptr);
    EXPECT_EQ(area.BuildPlaces()[2].Building->Core->Static->Id(), "heaven_building_2");
    // No frame has run since the purchase, so the building is still at the start of its growth;
    // this check has to come before the wait.
    EXPECT_EQ(area.BuildPlaces()[2].Building->GetTransform().LocalScale(), engine::Vector3::Zero());
    EXPECT_NE(engine::FindObjectOfType<engine::ParticleSystem>(), nullptr) << "the shine";
    RunFor(1.2);
    EXPECT_NEAR(area.BuildPlaces()[2].Building->GetTransform().LocalScale().x, 1, 1e-4f);
    EXPECT_EQ(engine::FindObjectOfType<engine::ParticleSystem>(), nullptr) << "the shine is gone after 0.6 s";

    // Unequipping clears the place; clearing a number no place has does nothing.
    Player().Heaven.UnEquipBuilding(3);
    EXPECT_TRUE(area.IsFree(3));
    area.Clear(9);
    // Place 1 keeps its building through both the unequip and the clearing of an unknown number.
    EXPECT_FALSE(area.IsFree(1));
}

TEST_F(HeavenMasterTest, ABuildingWithoutItsPlaceIsLoggedAndNotShown) {
    Enter({});
    // The capture has to exist before Place is called, or the message would be missed.
    engine::LogCapture log;
    // The 9 is the place it asks for, and the scene has no place with that number.
    auto stray = std::make_shared<Core::Profile::HeavenBuilding>(std::make_shared<Data::HeavenBuilding>("stray", 0, 9));
    EXPECT_EQ(Master().BuildingArea()->Place(stray), nullptr);
    EXPECT_TRUE(log.Contains("no place9"));
}

}  // namespace
