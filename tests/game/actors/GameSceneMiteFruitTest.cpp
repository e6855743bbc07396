/*
 * Runs the bonus level and checks two sides of its mite fruit: how it reacts to losing mites, and
 * how its brush lays out mite spots. The fixture starts the level and looks the fruit up for both
 * tests. The first detaches real mites one by one and reads the face, while the second swaps in a
 * small known mesh and paints it twice.
 */
#include "game/actors/GameSceneMiteFruit.h"

#include <gtest/gtest.h>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/MeshCollider.h"
#include "game/actors/FruitFace.h"
#include "tests/game/level/MiteLevelSupport.h"

namespace {

class GameSceneMiteFruitTest : public LevelTest::MiteLevelFixture {
protected:
    GameSceneMiteFruitTest() {
        StartBonus();
        // May stay null, and a constructor cannot use ASSERT, so each test checks it before use.
        fruit = engine::FindObjectOfType<GameSceneMiteFruit>();
    }
    GameSceneMiteFruit* fruit = nullptr;
};

TEST_F(GameSceneMiteFruitTest, TheLastMiteTakenOffSwitchesTheFaceToItsDetachedState) {
    ASSERT_NE(fruit, nullptr);
    const FruitFace* face = fruit->GetFruit()->FruitFace();
    ASSERT_NE(face, nullptr);
    const std::vector<Mite*> mites = Grabbable();
    ASSERT_GE(mites.size(), 2u);
    // Stops one short of the end, so a single mite still holds on when the face is first read.
    for (size_t i = 0; i + 1 < mites.size(); ++i) mites[i]->DeAttach();
    EXPECT_NE(face->Playing(), "relief");
    mites.back()->DeAttach();
    EXPECT_EQ(face->Playing(), "relief");
    EXPECT_EQ(fruit->MitesRemovedCount(), static_cast<int>(mites.size()));
}

// The brush adds each painted vertex once and keeps the spots at least MinStep apart.
TEST_F(GameSceneMiteFruitTest, PaintingTwiceAddsNoSpotTwiceAndKeepsTheirSpacing) {
    ASSERT_NE(fruit, nullptr);
    auto mesh = std::make_shared<engine::CollisionMesh>();
    for (int i = 0; i < 12; ++i) mesh->vertices.push_back({0.1f * static_cast<float>(i), 0, 0});
    fruit->Collider()->SetSharedMesh(mesh);
    // Empties the list first, so the count below holds only spots painted here.
    fruit->Clear();
    fruit->Edit(true);
    // Lies between the 0.32 from one vertex to the next and the 0.64 to the one after, so vertices
    // 0, 2, 4, 6, 8 and 10 stay.
    fruit->MinStep = 0.35f;
    fruit->BrashRadius = 10;
    fruit->SetHitPoint(fruit->GetTransform().Position());
    fruit->Select();
    const size_t painted = fruit->Positions().size();
    fruit->Select();
    EXPECT_EQ(fruit->Positions().size(), painted);
    EXPECT_EQ(painted, 6u);  // every second vertex: the body scales the row to 0.32 apart
    for (const auto& a : fruit->Positions())
        for (const auto& b : fruit->Positions())
            if (&a != &b) {
                EXPECT_GE(engine::Vector3::Distance(a.World(), b.World()), fruit->MinStep);
            }
    fruit->CleanSelected();
    EXPECT_TRUE(fruit->Positions().empty());
}

}  // namespace
