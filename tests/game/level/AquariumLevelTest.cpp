// The aquarium level (Level_4_3): its tank stands as the aquarium lays it out, its fish bites the
// hook drawn down through the water and holds the worm in, and the water pocket lifts the fish to
// the pipe, which, once its loose piece is turned into line, carries it out of the level.

#include <gtest/gtest.h>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/actors/fish/Fish.h"
#include "game/actors/fish/FishWaterPocket.h"
#include "game/actors/fish/GameSceneAquarium.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LevelHarness.h"

namespace {

class AquariumLevelTest : public engine::LevelHarness {
protected:
    static std::filesystem::path FishInWater() {
        return FixturesDir() / "levels" / "Level_4_3.without-key.fish-in-water.input.jsonl";
    }
};

// The tool lays the tank out as the aquarium's own layout would: laying it out again moves nothing.
TEST_F(AquariumLevelTest, TheTankStandsAsTheAquariumLaysItOut) {
    Play("Level_4_3", FishInWater(), 2);
    GameSceneAquarium* aquarium = engine::FindObjectOfType<GameSceneAquarium>();
    ASSERT_NE(aquarium, nullptr);
    std::vector<engine::Transform*> parts;
    aquarium->GetGameObject().GetComponentsInChildren(parts);
    ASSERT_GT(parts.size(), 10u);
    std::vector<std::pair<engine::Vector3, engine::Vector3>> before;
    for (const engine::Transform* part : parts) before.emplace_back(part->LocalPosition(), part->LocalScale());
    aquarium->ValidateInEditor();
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& name = parts[i]->GetGameObject().Name();
        EXPECT_NEAR((parts[i]->LocalPosition() - before[i].first).Magnitude(), 0, 1e-4f) << name;
        EXPECT_NEAR((parts[i]->LocalScale() - before[i].second).Magnitude(), 0, 1e-4f) << name;
    }
}

TEST_F(AquariumLevelTest, TheFishInItsWaterBitesTheHookAndHoldsTheWormIn) {
    const Outcome outcome = Play("Level_4_3", FishInWater(), 60 * 30);
    EXPECT_FALSE(outcome.Completed) << "completed after " << outcome.Frames << " frames";
    const Fish* fish = engine::FindObjectOfType<Fish>();
    ASSERT_NE(fish, nullptr);
    EXPECT_TRUE(fish->IsPrayCatch());
    EXPECT_NE(fish->GetWater(), nullptr);
}

// The pocket, drawn into the water, catches the fish and lifts it out to the pipe's mouth; the
// pipe, turned into line, sucks it in and blows it out of the level before the gear is freed; the
// hook then goes down through the empty water.
TEST_F(AquariumLevelTest, ThePocketLiftsTheFishToThePipeWhichCarriesItOutOfTheLevel) {
    long long caught = -1;
    long long leftWater = -1;
    float heightAtGear = 0;
    EachFrame = [&](long long frame) {
        const Fish* fish = engine::FindObjectOfType<Fish>();
        const FishWaterPocket* pocket = engine::FindObjectOfType<FishWaterPocket>();
        if (!fish || !pocket) return;
        if (caught < 0 && pocket->IsCatchPocket()) caught = frame;
        if (leftWater < 0 && frame > 60 && !fish->GetWater()) leftWater = frame;
        if (frame == 890) heightAtGear = fish->GetTransform().Position().y;
    };
    const Outcome outcome = Play("Level_4_3", *SolutionOf("Level_4_3"));
    ASSERT_TRUE(outcome.Completed && outcome.IsWin) << outcome.Frames << " frames";
    ASSERT_GT(caught, 300);
    EXPECT_GT(leftWater, caught);
    EXPECT_LT(leftWater, 890);
    EXPECT_LT(heightAtGear, -10.0f);
    const Fish* fish = engine::FindObjectOfType<Fish>();
    ASSERT_NE(fish, nullptr);
    EXPECT_FALSE(fish->IsPrayCatch());
}

}  // namespace
