#include "game/actors/equipment/GameSceneFlameThrowerBurner.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "game/actors/GameSceneMiteFruit.h"
#include "tests/game/level/LevelTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

// A flat fruit 10 across facing the camera, its texture coordinates running 0 to 1 over it, and
// a burner with a 64 x 64 grid.
constexpr const char* Bench = R"({"objects": [
  {"id": 1, "name": "Fruit", "transform": {"position": [0, 0, 2], "scale": [10, 10, 1]}, "components": [
    {"type": "MeshFilter", "id": 2, "fields": {"_mesh": "Quad"}},
    {"type": "MeshRenderer", "id": 3, "fields": {"_materials": [{"_shader": "Lit"}]}},
    {"type": "MeshCollider", "id": 4, "fields": {"sharedMesh": "Quad", "isTrigger": true}},
    {"type": "Fruit.Fruit", "id": 5, "fields": {"_collider": {"$ref": 4}}},
    {"type": "GameSceneMiteFruit", "id": 6, "fields": {"_fruit": {"$ref": 5}}}]},
  {"id": 7, "name": "Burner", "components": [
    {"type": "GameSceneFlameThrowerBurner", "id": 8, "fields": {
      "_materialFruits": {"_shader": "Unlit", "_color": [0.2, 0.1, 0, 1], "_renderQueue": 3000},
      "_materialMites": {"_shader": "Unlit", "_color": [0.1, 0, 0, 0]}}}]}
]})";

class GameSceneFlameThrowerBurnerTest : public LevelTest::LevelFixture {
protected:
    GameSceneFlameThrowerBurnerTest() {
        engine::Assets::Mount("Test/BurnBench", Bench);
        engine::Instantiate("Test/BurnBench");
        fruit = engine::FindObjectOfType<GameSceneMiteFruit>();
        burner = engine::FindObjectOfType<GameSceneFlameThrowerBurner>();
        RunFrames(3);
    }
    /// A point in front of the fruit where its coordinates are (u, v).
    static engine::Vector3 At(float u, float v) { return {(u - 0.5f) * 10, (v - 0.5f) * 10, -1}; }
    static float Alpha(const engine::Color& c) { return c.a; }

    GameSceneMiteFruit* fruit = nullptr;
    GameSceneFlameThrowerBurner* burner = nullptr;
};

// Aimed at, the fruit takes the scorch layer over its own material and its collider is on.
TEST_F(GameSceneFlameThrowerBurnerTest, TheTargetFruitTakesTheScorchLayer) {
    auto* render = fruit->GetGameObject().GetComponent<engine::MeshRenderer>();
    fruit->Collider()->SetEnabled(false);
    burner->SetTarget(fruit);
    ASSERT_EQ(render->SharedMaterials().size(), 2u);
    EXPECT_EQ(render->SharedMaterials()[1]->mainTexture, burner->Texture());
    EXPECT_TRUE(fruit->Collider()->Enabled());
    burner->SetTarget(fruit);
    EXPECT_EQ(render->SharedMaterials().size(), 2u);
    EXPECT_EQ(burner->Width(), 64);
    EXPECT_EQ(burner->Texture()->Height(), 64);
}

// A mark is a disc of radius 1.8 cells, solid past full at its centre (1.3) and fading out to
// its rim; the texture takes it at the next fade tick.
TEST_F(GameSceneFlameThrowerBurnerTest, PaintsADiscAtTheHitsSecondCoordinates) {
    burner->SetTarget(fruit);
    burner->SetBurnZone({At(0.5f, 0.25f)});
    EXPECT_FLOAT_EQ(Alpha(burner->CellColor(32, 16)), 1.3f);
    EXPECT_NEAR(Alpha(burner->CellColor(31, 16)), 1 - 1 / 1.8f + 0.3f, 1e-5f);
    EXPECT_NEAR(Alpha(burner->CellColor(31, 15)), 1 - std::sqrt(2.0f) / 1.8f + 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(Alpha(burner->CellColor(34, 16)), 0);  // beyond the radius
    EXPECT_FLOAT_EQ(Alpha(burner->CellColor(33, 16)), Alpha(burner->CellColor(31, 16)));
    EXPECT_FLOAT_EQ(burner->CellColor(32, 16).r, 0.2f);
    EXPECT_EQ(burner->Texture()->GetPixel(32, 16).a, 0);
    RunFor(0.06);
    EXPECT_EQ(burner->Texture()->GetPixel(32, 16).a, 255);
    EXPECT_GT(burner->Texture()->GetPixel(31, 16).a, 150);
}

struct Edge : engine::NamedCase {
    float U;
    float V;
};

class GameSceneFlameThrowerBurnerEdgeTest : public GameSceneFlameThrowerBurnerTest,
                                            public ::testing::WithParamInterface<Edge> {};

// Row and column 0 of the grid are never painted; a mark at an edge keeps inside the grid.
TEST_P(GameSceneFlameThrowerBurnerEdgeTest, LeavesRowAndColumnZeroClean) {
    burner->SetTarget(fruit);
    burner->SetBurnZone({At(GetParam().U, GetParam().V)});
    int painted = 0;
    for (int i = 0; i < 64; ++i) {
        EXPECT_FLOAT_EQ(Alpha(burner->CellColor(0, i)), 0);
        EXPECT_FLOAT_EQ(Alpha(burner->CellColor(i, 0)), 0);
        for (int j = 0; j < 64; ++j) painted += Alpha(burner->CellColor(i, j)) > 0;
    }
    EXPECT_GT(painted, 0);
}

INSTANTIATE_TEST_SUITE_P(Edges, GameSceneFlameThrowerBurnerEdgeTest,
                         ::testing::Values(Edge{{"Left"}, 0.005f, 0.5f}, Edge{{"Bottom"}, 0.5f, 0.005f},
                                           Edge{{"Corner"}, 0.01f, 0.01f}, Edge{{"TopRight"}, 0.995f, 0.995f}),
                         engine::CaseName());

// Without a fruit, or casting past it, nothing is painted.
TEST_F(GameSceneFlameThrowerBurnerTest, PaintsNothingOffTheFruit) {
    burner->SetBurnZone({At(0.5f, 0.5f)});
    burner->SetTarget(fruit);
    burner->SetBurnZone({{20, 0, -1}, {0, 0, 5}});
    burner->SetBurnZone({});
    for (int i = 0; i < 64; ++i)
        for (int j = 0; j < 64; ++j) ASSERT_FLOAT_EQ(Alpha(burner->CellColor(i, j)), 0);
}

// Every fade tick moves each marked cell straight toward clear by the frame's time x 0.2, so a
// released mark (about 2 from the scorch colour to clear) is gone within 35 seconds, and a clear
// grid uploads nothing.
TEST_F(GameSceneFlameThrowerBurnerTest, MarksFadeBackToClear) {
    burner->SetTarget(fruit);
    burner->SetBurnZone({At(0.5f, 0.5f)});
    const engine::Color fresh = burner->CellColor(32, 32);
    burner->FadePrgress();
    const engine::Color once = burner->CellColor(32, 32);
    const engine::Vector4 moved{once.r - fresh.r, once.g - fresh.g, once.b - fresh.b, once.a - fresh.a};
    EXPECT_NEAR(moved.Magnitude(), Frame * 0.2f, 1e-5f);
    EXPECT_LT(once.a, fresh.a);
    RunFor(35);
    EXPECT_FLOAT_EQ(Alpha(burner->CellColor(32, 32)), 0);
    EXPECT_EQ(burner->Texture()->GetPixel(32, 32).a, 0);
    const auto version = burner->Texture()->Version();
    RunFor(0.2);
    EXPECT_EQ(burner->Texture()->Version(), version);
}

}  // namespace
