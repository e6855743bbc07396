#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/meta/heaven/WindowHeavenCollection.h"
#include "game/meta/heaven/WindowHeavenShop.h"
#include "game/profile/ProfilerController.h"
#include "tests/game/meta/heaven/HeavenTestSupport.h"

namespace {

using HeavenSceneWalkTest = HeavenTest::Fixture;

engine::GameObject& Part(engine::Component& owner, const std::string& path) {
    engine::Transform* t = owner.GetTransform().Find(path);
    if (!t) throw std::runtime_error("no " + path);
    return t->GetGameObject();
}

// As a player: into heaven, a butterfly caught and carried, the collection looked at, a building
// bought on the first place through build mode and the shop, then home; the saved profile has it.
TEST_F(HeavenSceneWalkTest, CatchABuyAndPlaceABuildingThenLeave) {
    StartGame();
    CompleteTutorial();
    Own(0);
    Player().Wallet.Add(WalletCurrencyType::Gold, 1000);
    const long long gold = Player().Wallet.Get(WalletCurrencyType::Gold);
    Reenter();
    ASSERT_EQ(ActiveScene(), "Heaven");

    HeavenButterflySpriteRender& butterfly = *Master().Butterflies()[0];
    // Its flight is random: it is set in the middle of the screen, clear of the window's panels and
    // buttons, where a player would tap it.
    engine::Camera& camera = *engine::Camera::Main();
    engine::Vector3 middle = camera.WorldToScreenPoint(butterfly.GetTransform().Position());
    middle.x = camera.PixelWidth() / 2.0f;
    middle.y = camera.PixelHeight() / 2.0f;
    butterfly.GetTransform().SetPosition(camera.ScreenToWorldPoint(middle));
    const engine::Vector2 at = ScreenOf(butterfly.GetTransform().Position());
    Feed(engine::InputEvent::PointerDown(at));
    RunFrames(1);
    ASSERT_EQ(Master().Catched(), &butterfly);
    Feed(engine::InputEvent::PointerMove(ScreenOf({0, -2, 0})));
    RunFrames(1);
    Feed(engine::InputEvent::PointerUp(ScreenOf({0, -2, 0})));
    RunFrames(1);
    EXPECT_EQ(Master().Catched(), nullptr);
    EXPECT_NEAR(butterfly.GetTransform().Position().y, -1, 0.2f);

    TapUi(Part(Window(), "Frame/Collection"));
    ASSERT_NE(Windows().Get<WindowHeavenCollection>(), nullptr);
    TapUi(Part(*Windows().Get<WindowHeavenCollection>(), "Root/Close"));
    ASSERT_EQ(Windows().Get<WindowHeavenCollection>(), nullptr);

    TapUi(Part(Window(), "Frame/BuildStart"));
    ASSERT_TRUE(Window().IsBuildingActivate);
    RunFor(0.7);
    TapUi(Part(*Window().BubbleContainer()->Children()[0], "Bubble"));
    WindowHeavenShop* shop = Windows().Get<WindowHeavenShop>();
    ASSERT_NE(shop, nullptr);
    RunFrames(2);
    TapUi(Part(*shop->GetItem(1), "Buy"));
    ASSERT_EQ(Player().Heaven.Buildings.size(), 1u);
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gold), gold - 400);
    EXPECT_FALSE(Master().BuildingArea()->IsFree(1));
    TapUi(Part(Window(), "BuildEnd"));
    EXPECT_FALSE(Window().IsBuildingActivate);
    EXPECT_EQ(Windows().Get<WindowHeavenShop>(), nullptr);

    TapUi(Part(Window(), "Frame/Home"));
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Home"; }, 600)) << "the scene loads on a worker";
    ProfilerController::Find()->Load();
    const auto saved = Player().Heaven.GetBuilding("heaven_building_3");
    ASSERT_NE(saved, nullptr) << "saved with the profile";
    EXPECT_TRUE(saved->Equip);
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gold), gold - 400);
}

}  // namespace
