// A worm fruit in its level: its face follows how far its worm is out, and the worm coming
// free leaves a puff and a relieved fruit.

#include "game/actors/GameSceneWormFruit.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/Fruit.h"
#include "game/actors/FruitFace.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/actors/worm/GameSceneWormPart.h"
#include "game/level/LevelMaster.h"
#include "tests/game/level/LevelTestSupport.h"

namespace {

class GameSceneWormFruitTest : public LevelTest::LevelFixture {
protected:
    GameSceneWormFruitTest() {
        StartGame();
        const auto& stage = Progress().Stages[0];
        Play("Level_1_1", stage, stage->Levels[0]);
        // The worm and face are looked up only after this wait, once the level reports itself
        // initialized.
        EXPECT_TRUE(RunUntil([&] { return master->IsInitialized(); }));
    }
    // Counts puffs by the name an instantiated copy carries, so renaming the prefab would leave
    // this at zero.
    static size_t Puffs() {
        size_t count = 0;
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
            count += t->GetGameObject().Name() == "DetachPuff(Clone)";
        return count;
    }
};

TEST_F(GameSceneWormFruitTest, TheFaceWorriesAsTheWormComesOutAndIsRelievedWithAPuffWhenItIsFree) {
    GameSceneWorm* worm = engine::FindObjectOfType<GameSceneWorm>();
    FruitFace* face = engine::FindObjectOfType<FruitFace>();
    ASSERT_NE(worm, nullptr);
    ASSERT_NE(face, nullptr);
    const engine::Animator* animator = face->GetGameObject().GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // No puff may exist beforehand, or the single one counted at the end would not prove that the
    // release made it.
    EXPECT_EQ(Puffs(), 0u);
    std::set<std::string> seen;
    engine::Rigidbody* outer = worm->Parts()[0]->Rigid();
    // A kinematic body ignores forces, so the worm's pull cannot drag this part back and it goes
    // exactly where the loop puts it.
    outer->SetIsKinematic(true);
    engine::Vector3 at = outer->GetTransform().Position();
    // The frame limit ends the loop if the worm never lets go: 2000 steps of 0.02 pull it at most
    // 40 units down. The assertion after the loop tells the two endings apart.
    for (int frame = 0; frame < 2000 && !worm->IsDetached(); ++frame) {
        at.y -= 0.02f;
        outer->SetPosition(at);
        RunFrames(1);
        // Checked again after the frame, because the worm may have come free during it, and a
        // relief recorded then would fail the check below.
        if (!worm->IsDetached()) seen.insert(animator->CurrentStateName());
    }
    ASSERT_TRUE(worm->IsDetached());
    std::string faces;
    for (const std::string& name : seen) faces += name + " ";
    EXPECT_TRUE(seen.contains("worried")) << "worried on the way out; seen: " << faces;
    EXPECT_FALSE(seen.contains("relief")) << "relieved only when free";
    RunFrames(2);
    EXPECT_EQ(animator->CurrentStateName(), "relief");
    EXPECT_EQ(Puffs(), 1u) << "one puff where the worm came out";
}

}  // namespace
