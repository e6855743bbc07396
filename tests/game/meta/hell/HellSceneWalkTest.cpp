#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/meta/hell/WindowHellBuilding.h"
#include "game/profile/ProfilerController.h"
#include "tests/game/meta/hell/HellTestSupport.h"

namespace {

using HellSceneWalkTest = HellTest::Fixture;

// As a player: into hell, the saw built from its place's pointer and its card, upgraded, the
// construction skipped by a video and opened, its gold collected once the hour has passed, the
// gold butterflies shown by build mode and one caught, then home; the saved profile has it all.
TEST_F(HellSceneWalkTest, BuildUpgradeSkipOpenHarvestCatchAndLeave) {
    Enter({1, true, 1000, 2});
    ASSERT_EQ(ActiveScene(), "Hell");
    WindowHellBuildingOverview& saw = Overview(0);
    ASSERT_TRUE(Shown(saw.BuildPointerButton())) << "the opening layout points at every place";

    TapUi(*saw.BuildPointerButton());
    auto* card = Windows().Get<WindowHellBuilding>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->HellShopItem()->Building()->Id(), "hell_building_saw_1");
    TapUi(Part(*card->HellShopItem(), "Buy"));
    EXPECT_EQ(Windows().Get<WindowHellBuilding>(), nullptr) << "a purchase closes the card";
    EXPECT_EQ(Gold(), 1000 - 50);
    ASSERT_TRUE(saw.IsBuildingBuild());

    TapUi(*saw.BuildPointerButton());
    card = Windows().Get<WindowHellBuilding>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->HellShopItem()->Building()->Id(), "hell_building_saw_2");
    TapUi(Part(*card->HellShopItem(), "Buy"));
    EXPECT_EQ(Gold(), 1000 - 50 - 150);
    RunFor(1.1);
    ASSERT_TRUE(Shown(saw, "Process/UnCompleted")) << "under construction";
    EXPECT_EQ(TextOf(saw, "Process/UnCompleted/Timer"), "00:00:01:00");

    TapUi(Part(saw, "Process/UnCompleted/Skip"));
    RunFor(1.1);
    ASSERT_TRUE(Shown(saw, "Process/Completed")) << "waiting to be opened";
    TapUi(Part(saw, "Process/Completed"));
    const auto owned = Player().Hell.GetBuildingByType(0);
    ASSERT_TRUE(owned && owned->IsBuild);
    EXPECT_EQ(owned->Static->Id(), "hell_building_saw_2");

    PassSeconds(3600);
    ASSERT_TRUE(RunUntil([&] { return Shown(saw.Bubble()); }, 2));
    RunFor(0.7);
    TapUi(*saw.Bubble());
    EXPECT_EQ(Gold(), 1000 - 50 - 150 + 25) << "the upgrade's gold";

    TapUi(Part(Window(), "Frame/Build"));
    ASSERT_TRUE(Window().IsBuildingActivate);
    TapUi(Part(Window(), "Frame/BuildEnd"));
    ASSERT_FALSE(Window().IsBuildingActivate);
    RunFrames(1);
    ASSERT_EQ(Master().Butterflies().size(), 1u);
    HeavenButterflySpriteRender& butterfly = *Master().Butterflies()[0];
    ASSERT_TRUE(butterfly.GetGameObject().ActiveSelf()) << "the gold carriers fly once build mode ends";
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
    EXPECT_EQ(Master().Catched(), &butterfly);
    Feed(engine::InputEvent::PointerUp(at));
    RunFrames(1);
    EXPECT_EQ(Gold(), 1000 - 50 - 150 + 25 + 10) << "a caught carrier pays its gold";

    TapUi(Part(Window(), "Frame/Home"));
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Home"; }, 600)) << "the scene loads on a worker";
    ProfilerController::Find()->Load();
    const auto saved = Player().Hell.GetBuildingById("hell_building_saw_2");
    ASSERT_NE(saved, nullptr) << "saved with the profile";
    EXPECT_TRUE(saved->IsBuild);
    EXPECT_EQ(Gold(), 1000 - 50 - 150 + 25 + 10);
}

}  // namespace
