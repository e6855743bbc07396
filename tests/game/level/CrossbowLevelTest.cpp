// The crossbow level's shot: off the mirror it frees the worm over a band of aim a player hits
// by hand, and one that grips the worm but cannot reel it in (the catch held fast) still hands
// the crossbow back.

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/equipment/crossbow/Arrow.h"
#include "game/actors/equipment/crossbow/Crossbow.h"
#include "game/actors/worm/GameSceneWorm.h"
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

}  // namespace
