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

INSTANTIATE_TEST_SUITE_P(Fruits, FruitSkinTest,
                         ::testing::Values("apple_skin_1", "apple_skin_2", "pear_skin_1", "pumpkin_skin_1"),
                         [](const auto& tested) { return tested.param; });

}  // namespace
