// The bought fruit skins on a level's fruit: each listed skin has its template, and its pieces
// follow the face parts they sit on.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/Fruit.h"
#include "game/actors/SkinOverlay.inl"
#include "game/app/GameApp.h"
#include "game/app/GameMasterManager.h"
#include "game/core/Paths.h"
#include "game/profile/FruitsProgress.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/Player.h"
#include "tests/support/GameEnvironment.h"

namespace {

class FruitSkinTest : public ::testing::TestWithParam<std::string> {
protected:
    FruitSkinTest() {
        SetUpGameWorld(world);
        Manager<GameMasterManager>::Instance();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.RunFrame(1.0f / 60.0f);
    }

    engine::GameEnvironment environment;
    engine::World world;
};

TEST_P(FruitSkinTest, PiecesFollowTheFacePartsTheySitOn) {
    const std::string& skin = GetParam();
    ASSERT_TRUE(engine::Assets::Exists(Paths::ResourcesPrefabsFruitsSkins + skin)) << skin;
    ASSERT_TRUE(engine::Scenes::LoadScene("Level_1_1"));
    Step();
    Fruit::Fruit* fruit = engine::FindObjectOfType<Fruit::Fruit>();
    ASSERT_NE(fruit, nullptr);
    // The skin as the fruit puts it on, whichever fruit it was bought for.
    FruitSkin* worn =
        ApplySkinTemplate<FruitSkin>(*fruit, fruit->SkinContainer(), Paths::ResourcesPrefabsFruitsSkins + skin);
    ASSERT_NE(worn, nullptr);
    Step();
    // Every piece that follows a part goes where the part goes.
    const engine::Vector3 shift{0.3f, 0.2f, 0};
    std::vector<engine::Vector3> before;
    for (const FruitSkinPart& piece : worn->Parts()) before.push_back(piece.Part()->GetTransform().Position());
    for (FruitPart& part : fruit->Parts()) {
        ASSERT_NE(part.PartTransform(), nullptr) << "a face part of the fruit names no transform to follow";
        part.PartTransform()->SetPosition(part.PartTransform()->Position() + shift);
    }
    Step();
    size_t i = 0;
    for (const FruitSkinPart& piece : worn->Parts()) {
        if (piece.IsFallowPosition()) {
            EXPECT_LT((piece.Part()->GetTransform().Position() - (before[i] + shift)).Magnitude(), 1e-3f)
                << skin << " piece " << i;
        }
        ++i;
    }
}

// The fruit of a level puts on the skin the player chose for its kind, and changes it at once when
// the player dresses it anew during the level.
TEST(LevelFruitSkinTest, TheLevelFruitWearsTheChosenSkinAndChangesItAtOnce) {
    engine::GameEnvironment environment;
    engine::World world;
    SetUpGameWorld(world);
    Manager<GameMasterManager>::Instance();
    const auto step = [&world] { world.RunFrame(1.0f / 60.0f); };
    Core::Profile::Player* player = ProfilerController::Current();
    ASSERT_NE(player, nullptr);
    player->FruitProgress.AddGetFruit(FruitsType::Apple)->SetSkin("apple_skin_1", false);

    ASSERT_TRUE(engine::Scenes::LoadScene("Level_1_1"));
    step();
    Fruit::Fruit* fruit = engine::FindObjectOfType<Fruit::Fruit>();
    ASSERT_NE(fruit, nullptr);
    ASSERT_EQ(fruit->Type(), FruitsType::Apple);
    const auto worn = [fruit] {
        std::vector<std::string> names;
        for (engine::Transform* child : fruit->SkinContainer()->Children())
            names.push_back(child->GetGameObject().Name());
        return names;
    };
    ASSERT_NE(fruit->Skin(), nullptr) << "the chosen skin is on the fruit from the first frame";
    EXPECT_EQ(worn(), std::vector<std::string>{"apple_skin_1(Clone)"});

    player->FruitProgress.SetSkin({"apple_skin_2"});
    ASSERT_NE(fruit->Skin(), nullptr);
    EXPECT_EQ(fruit->Skin()->GetGameObject().Name(), "apple_skin_2(Clone)") << "re-skinned when the change is announced";
    step();
    EXPECT_EQ(worn(), std::vector<std::string>{"apple_skin_2(Clone)"});

    player->FruitProgress.RemoveSkin();
    step();
    EXPECT_EQ(fruit->Skin(), nullptr);
    EXPECT_TRUE(worn().empty()) << "a plain fruit wears no overlay";
}

INSTANTIATE_TEST_SUITE_P(Fruits, FruitSkinTest,
                         ::testing::Values("apple_skin_1", "apple_skin_2", "pear_skin_1", "pumpkin_skin_1"),
                         [](const auto& tested) { return tested.param; });

}  // namespace
