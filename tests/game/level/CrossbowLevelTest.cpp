// The crossbow level's shot: off the mirror it frees the worm over a band of aim a player hits
// by hand, and one that grips the worm but cannot reel it in (the catch held fast) still hands
// the crossbow back. The crossbow hunt's second crossbow shoots where its gear is turned and
// grips several mites a shot.

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/equipment/crossbow/Arrow.h"
#include "game/actors/equipment/crossbow/ArrowEffectAttachMulti.h"
#include "game/actors/equipment/crossbow/ArrowEffectAttachMultiAttachContainer.h"
#include "game/actors/equipment/crossbow/Crossbow.h"
#include "game/actors/equipment/crossbow/GearCrossbow.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TempFolder.h"

namespace {

class CrossbowLevelTest : public engine::LevelHarness {
protected:
    /// A press on the crossbow drawn in 30 frames to the window pixel (x, y), let go 10 later.
    std::filesystem::path Shot(int x, int y) {
        const auto file = _folder / "shot.input.jsonl";
        std::ofstream out(file);
        const int fromX = 270, fromY = 140, start = 240;
        const auto line = [&](int frame, const char* type, int atX, int atY) {
            out << R"({"frame": )" << frame << R"(, "type": ")" << type << R"(", "x": )" << atX << R"(, "y": )" << atY
                << "}\n";
        };
        line(start - 5, "move", fromX, fromY);
        line(start, "down", fromX, fromY);
        for (int i = 1; i <= 15; ++i)
            line(start + 2 * i, "move", fromX + (x - fromX) * i / 15, fromY + (y - fromY) * i / 15);
        line(start + 40, "up", x, y);
        return file;
    }
    engine::TempFolder _folder;
};

TEST_F(CrossbowLevelTest, AShotOffTheMirrorFreesTheWormAcrossABandOfAim) {
    // Pointer heights at the mirror, over 32 pixels about the aim the solution takes (304).
    for (const int y : {287, 292, 298, 304, 310, 315, 319}) {
        SCOPED_TRACE(y);
        const Outcome outcome = Play("Level_2_4", Shot(464, y), 60 * 20);
        EXPECT_TRUE(outcome.Completed && outcome.IsWin);
    }
}

TEST_F(CrossbowLevelTest, AReelHeldFastLetsTheCatchGoAndTheCrossbowResets) {
    long long heldFrom = -1, readyAt = -1;
    EachFrame = [&](long long frame) {
        const Crossbow* crossbow = engine::FindObjectOfType<Crossbow>();
        const Arrow* arrow = engine::FindObjectOfType<Arrow>();
        // The worm held fast the moment the arrow grips it, as a worm caught behind a wall is.
        if (heldFrom < 0 && arrow->HoldsCatch()) {
            heldFrom = frame;
            std::vector<engine::Rigidbody*> bodies;
            engine::FindObjectOfType<GameSceneWorm>()->GetGameObject().GetComponentsInChildren(bodies);
            for (engine::Rigidbody* body : bodies) body->SetIsKinematic(true);
        }
        if (heldFrom >= 0 && readyAt < 0 && crossbow->CurentStage() == CrossbowFiringStages::Wait) readyAt = frame;
    };
    const Outcome outcome = Play("Level_2_4", Shot(464, 304), 60 * 20);
    EXPECT_FALSE(outcome.Completed);
    ASSERT_GE(heldFrom, 0) << "the shot gripped nothing";
    ASSERT_GE(readyAt, 0) << "the crossbow stayed in its pull";
    EXPECT_FALSE(engine::FindObjectOfType<Arrow>()->HoldsCatch());
}

// The hunt as its solution plays it: each shot of the gear crossbow leaves along the way its gear
// was turned, the gear stays locked until the crossbow is ready again, and one shot's arrow
// catches more than one mite.
TEST_F(CrossbowLevelTest, TheHuntsGearCrossbowShootsWhereItsGearIsTurnedAndGripsSeveralMites) {
    int shots = 0, alongTheGear = 0, unlockedDuringAShot = 0, caughtThisShot = 0, mostCaught = 0;
    bool wasWaiting = true;
    long long firedAt = -1;
    engine::Vector3 aim;
    std::vector<bool> held;
    EachFrame = [&](long long frame) {
        const GearCrossbow* bow = engine::FindObjectOfType<GearCrossbow>();
        const auto* grips = engine::FindObjectOfType<ArrowEffectAttachMulti>();
        if (!bow || !bow->Gear() || !grips) return;
        const bool waiting = bow->CurentStage() == CrossbowFiringStages::Wait;
        if (!waiting && !bow->Gear()->IsKinematic()) ++unlockedDuringAShot;
        if (wasWaiting && !waiting) {
            ++shots;
            firedAt = frame;
            aim = bow->Gear()->GetTransform().Right();
            caughtThisShot = 0;
        }
        wasWaiting = waiting;
        if (firedAt >= 0 && frame == firedAt + 3) {
            const engine::Vector3 flight = bow->GetArrow()->GetComponent<engine::Rigidbody>()->Velocity().Normalized();
            if (engine::Vector3::Dot(flight, aim) > 0.98f) ++alongTheGear;
        }
        const auto& containers = grips->Attachers();
        held.resize(containers.size());
        for (size_t i = 0; i < containers.size(); ++i) {
            const bool now = containers[i] && containers[i]->Attacher() && containers[i]->Attacher()->IsAttached();
            if (now && !held[i] && !waiting) ++caughtThisShot;
            held[i] = now;
        }
        mostCaught = std::max(mostCaught, caughtThisShot);
    };
    const Outcome outcome = Play("Level_3_Bonus", *SolutionOf("Level_3_Bonus"));
    ASSERT_TRUE(outcome.Completed && outcome.IsWin) << outcome.Frames << " frames";
    EXPECT_GE(shots, 3);
    EXPECT_EQ(alongTheGear, shots);
    EXPECT_EQ(unlockedDuringAShot, 0);
    EXPECT_GE(mostCaught, 2);
}

}  // namespace
