// The pieces that dress a level scene: backdrop, light, variant selector, screen-edge follower,
// container registry.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/level/GameSceneBackground.h"
#include "game/level/GameSceneLight.h"
#include "game/level/GameSceneObjectQueueSelector.h"
#include "game/level/LevelRoot.h"
#include "game/level/SceneBackgroundSettings.h"
#include "game/level/ScreenSizeFollower.h"
#include "game/profile/data/ProviderManager.h"
#include "tests/game/profile/ProfileTestSupport.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameEnvironment.h"

namespace {

// Each test builds a small scene of its own, from a mounted JSON text or from objects made in
// code, and then validates it or runs frames by hand.
class GameSceneSetupTest : public ::testing::Test {
protected:
    // Mounts are static state that would otherwise carry over into the next test. The destructor's
    // body runs before the members are destroyed, so the world still exists at this point.
    ~GameSceneSetupTest() override { engine::Assets::ClearMounts(); }

    /// A camera with its camera system and a backdrop box of `colour`, its collider off or on.
    GameSceneBackgroundBox& Backdrop(const std::string& colour, bool collider = false) {
        // `colour` is pasted into the JSON as it stands, so it must be a written array of four
        // numbers. The `$ref` numbers are component ids: 2 is the camera, 7 the collider. The box
        // and its child start away from the origin so that a test can see validation move them.
        engine::Assets::Mount("Test/Backdrop", R"({"objects": [
            {"id": 1, "name": "Camera", "components": [{"type": "Camera", "id": 2, "fields": {"backgroundColor": [0.2, 0.4, 0.6, 1]}},
                                                       {"type": "CameraSystem", "id": 3, "fields": {"_camera": {"$ref": 2}}}]},
            {"id": 4, "name": "Backdrop", "transform": {"position": [5, 5, 5]}, "components": [
                {"type": "MeshFilter", "id": 5, "fields": {"_mesh": "Quad"}},
                {"type": "MeshRenderer", "id": 6},
                {"type": "BoxCollider", "id": 7},
                {"type": "GameSceneBackgroundBox", "id": 8, "fields": {"_color": )" +
                                                   colour + R"(,
                    "_collider": {"$ref": 7}, "_enableCollider": )" +
                                                   (collider ? "true" : "false") + R"(,
                    "_material": {"_shader": "Unlit", "_color": [1, 0, 0, 1]}}}]},
            {"id": 9, "name": "Pattern", "parent": 4, "transform": {"position": [1, 2, 3]}}]})");
        engine::Instantiate("Test/Backdrop");
        // The lookup returns a single box, so a test that calls this twice has to destroy the
        // first box beforehand.
        return *engine::FindObjectOfType<GameSceneBackgroundBox>();
    }
    engine::Color CameraColour() { return engine::FindObjectOfType<engine::Camera>()->BackgroundColor(); }

    // The order matters: the environment is built before the world and, as members are destroyed
    // in reverse, outlives it.
    engine::GameEnvironment environment;
    engine::World world;
};

TEST_F(GameSceneSetupTest, TheBackdropGivesTheCameraItsColourUnlessItHasItAlready) {
    // Red differs from the camera's 0.2 by only about a millionth. The exact comparison below
    // would notice even that small a write, so it proves that the camera's colour was not touched.
    GameSceneBackgroundBox& near = Backdrop("[0.200001, 0.400001, 0.6, 1]");
    near.ValidateInEditor();
    EXPECT_EQ(CameraColour().r, 0.2f);  // within the threshold: left as it was
    engine::Destroy(&near.GetGameObject());
    // The frame lets the destruction take effect before the next backdrop is looked up.
    world.RunFrame(0.01f);
    GameSceneBackgroundBox& far = Backdrop("[0.3, 0.4, 0.6, 1]");
    far.ValidateInEditor();
    EXPECT_FLOAT_EQ(CameraColour().r, 0.3f);
}

TEST_F(GameSceneSetupTest, ValidatingTheBoxPlacesItWhereEveryLevelExpectsIt) {
    GameSceneBackgroundBox& box = Backdrop("[0.2, 0.4, 0.6, 1]", true);
    // The collider is switched off by hand first, so finding it on at the end shows that
    // validation applied the box's `_enableCollider` field.
    box.GetGameObject().GetComponent<engine::BoxCollider>()->SetEnabled(false);
    box.ForceValidate();
    const engine::Transform& t = box.GetTransform();
    // Scale and position are fixed numbers that replace whatever the scene held, here a position
    // of (5, 5, 5). The child is pulled back from (1, 2, 3) to the box's own origin.
    EXPECT_EQ(t.LocalScale(), engine::Vector3(170, 300, 300));
    EXPECT_EQ(t.Position(), engine::Vector3(-0.23f, -11, 2));
    EXPECT_EQ(t.GetChild(0)->LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(box.GetGameObject().GetComponent<engine::BoxCollider>()->Enabled());
    // Validation finds the renderer after its set-up ran; the next set-up gives it the material.
    const engine::MeshRenderer& render = *box.GetGameObject().GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(render.SharedMaterial(), nullptr);
    box.Setup();
    // The mounted material is red, so green on the renderer's shared material shows that the call
    // reached the material in use.
    box.SetBackgroundColor(engine::Color(0, 1, 0, 1));
    ASSERT_NE(render.SharedMaterial(), nullptr);
    EXPECT_EQ(render.SharedMaterial()->color, engine::Color(0, 1, 0, 1));
    // Passing false still turns the renderer off, so the argument does not mean "leave it
    // visible".
    box.Hide(false);
    EXPECT_FALSE(render.Enabled());
}

// Reads the game's own data asset, not a mount made here, so changing the asset can change the
// result. Bonus and Blue must have different materials, and a kind with no material gives null, as
// Kraft does.
TEST_F(GameSceneSetupTest, TheSettingsGiveTheFirstMaterialOfAKind) {
    auto settings = LoadDataAsset<SceneBackgroundSettings>("Worm/Data/SceneBackgroundSettings");
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->GetMaterial(SceneBackgroundType::Bonus), nullptr);
    EXPECT_NE(settings->GetMaterial(SceneBackgroundType::Bonus), settings->GetMaterial(SceneBackgroundType::Blue));
    EXPECT_EQ(settings->GetMaterial(SceneBackgroundType::Kraft), nullptr);
}

TEST_F(GameSceneSetupTest, TheLightTakesItsPoseAtTheFirstFrame) {
    engine::Assets::Mount("Test/Light", R"({"objects": [{"id": 1, "name": "Light", "components": [
        {"type": "GameSceneLight", "id": 2, "fields": {"_rotation": [50, -30, 0], "_position": [0, 3, 0]}}]}]})");
    engine::Transform& light = engine::Instantiate("Test/Light")->GetTransform();
    // Instantiating alone leaves the light at the origin; its stored pose is applied when the
    // first frame runs.
    EXPECT_EQ(light.Position(), engine::Vector3(0, 0, 0));
    world.RunFrame(0.01f);
    EXPECT_EQ(light.Position(), engine::Vector3(0, 3, 0));
    // The rotations are compared by the angle between them, because rounding, or a quaternion with
    // all its signs flipped, would fail a comparison by components.
    EXPECT_LT(engine::Quaternion::Angle(light.Rotation(), engine::Quaternion::Euler(50, -30, 0)), 0.01f);
}

// `Preset` is the active stage preset, `Variants` the number of objects in the selector's list and
// `Shown` the index of the one expected to be active, or -1 for none.
struct VariantRow : engine::NamedCase {
    int Preset;
    int Variants;
    int Shown;
};

class GameSceneVariantTest : public GameSceneSetupTest, public ::testing::WithParamInterface<VariantRow> {};

TEST_P(GameSceneVariantTest, TheVariantOfTheActivePresetIsShown) {
    auto stages = ProfileTest::MakeStageData(3);
    stages->SetUsualStagePreset(GetParam().Preset);
    // The stage data and the object list must both be in place before the frame below, in which
    // the selector makes its choice.
    Manager<ProviderManager>::Instance()->Data().SetStageData(stages);
    auto* selector = engine::GameObject::Create("Selector")->AddComponent<GameSceneObjectQueueSelector>();
    std::vector<engine::GameObject*> variants;
    for (int i = 0; i < GetParam().Variants; ++i) {
        variants.push_back(engine::GameObject::Create("Variant" + std::to_string(i)));
        // Every variant starts hidden, so one found active was switched on by the selector.
        variants.back()->SetActive(false);
        selector->Objects.emplace_back(variants.back());
    }
    world.RunFrame(0.01f);
    for (int i = 0; i < GetParam().Variants; ++i)
        EXPECT_EQ(variants[static_cast<size_t>(i)]->ActiveSelf(), i == GetParam().Shown) << i;
}

// Preset 1 of three variants shows index 1. Preset 2 with only two variants lies past the end and
// falls back to index 0. With no variants the checking loop does not run, so that row only shows
// that an empty list gets through the frame.
INSTANTIATE_TEST_SUITE_P(Rows, GameSceneVariantTest,
                         ::testing::Values(VariantRow{{"ItsOwn"}, 1, 3, 1}, VariantRow{{"BeyondTheList"}, 2, 2, 0},
                                           VariantRow{{"NoVariants"}, 1, 0, -1}),
                         engine::CaseName());

TEST_F(GameSceneSetupTest, TheFollowerKeepsToItsScreenEdge) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // An orthographic size is half the view's height: 5 units above and below the camera, and 5
    // times the aspect ratio to each side.
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    auto* follower = engine::GameObject::Create("Edge")->AddComponent<ScreenSizeFollower>();
    follower->GetTransform().SetPosition({0, 1, 2});
    follower->UseX = true;
    // The pivot runs from 0 to 1 across the screen, so 1 is the right edge. The y of 1 must
    // survive, since only the x axis is in use.
    follower->PivotX = 1;
    world.RunFrame(0.01f);
    const float halfWidth = 5.0f * camera->Aspect();
    EXPECT_NEAR(follower->GetTransform().Position().x, halfWidth, 1e-3f);
    EXPECT_EQ(follower->GetTransform().Position().y, 1);
    // The same follower is now switched to the bottom edge, y = 0 - 5 = -5. That it moves again
    // shows that it follows on later frames too, not just on its first.
    follower->UseX = false;
    follower->UseY = true;
    follower->PivotY = 0;
    world.RunFrame(0.01f);
    EXPECT_NEAR(follower->GetTransform().Position().y, -5, 1e-3f);
}

TEST_F(GameSceneSetupTest, TheLevelRootFindsContainersThroughTaggedParents) {
    // There are two chains: FruitBox, WormBox, Piece and Loose, Inner, Deep. Only FruitBox and
    // WormBox are registered as containers; Inner merely carries the same tag as WormBox.
    engine::Assets::Mount("Test/Root", R"({"objects": [
        {"id": 1, "name": "Root", "components": [{"type": "LevelRoot", "id": 2, "fields": {"_containers": [
            {"_tag": "Fruit", "_container": {"$ref": 11}}, {"_tag": "Worm", "_container": {"$ref": 21}}]}}]},
        {"id": 10, "name": "FruitBox", "tag": "Fruit", "components": [{"type": "Transform", "id": 11}]},
        {"id": 20, "name": "WormBox", "tag": "Worm", "parent": 10, "components": [{"type": "Transform", "id": 21}]},
        {"id": 30, "name": "Piece", "parent": 20},
        {"id": 40, "name": "Loose", "tag": "Untagged"},
        {"id": 50, "name": "Inner", "tag": "Worm", "parent": 40},
        {"id": 60, "name": "Deep", "parent": 50}]})");
    engine::Instantiate("Test/Root");
    LevelRoot* root = LevelRoot::Instance();
    ASSERT_NE(root, nullptr);
    const engine::Transform& piece = engine::GameObject::Find("Piece")->GetTransform();
    const engine::Transform& deep = engine::GameObject::Find("Deep")->GetTransform();
    EXPECT_TRUE(root->IsUnderContainer(piece));
    const engine::Transform& wormBox = engine::GameObject::Find("WormBox")->GetTransform();
    // Piece has two tagged ancestors, and the outer one, Fruit, wins over the nearer Worm.
    EXPECT_EQ(root->GetContainer(piece), wormBox.Parent());  // the fruit box, a root
    EXPECT_FALSE(root->IsUnderContainer(deep));              // its topmost ancestor is untagged
    // The container is found by tag, not by parentage: Deep sits under Inner, whose Worm tag leads
    // to the registered WormBox in the other chain. A container returned for an object is
    // therefore no proof that the object lies under it.
    EXPECT_EQ(root->GetContainer(deep), &wormBox);
    // The lookups above work although the root does not yet count as initialised.
    EXPECT_FALSE(root->IsInitialize());
}

}  // namespace
