#pragma once

// The flame thrower's hunts played on a manual clock from their scenes: the bonus hunt of the
// second stage and the daily hunt, with the thrower chosen and the pointer fed in window pixels.

#include <gtest/gtest.h>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "game/actors/equipment/GameSceneFlameThrower.h"
#include "game/actors/equipment/GameSceneFlameThrowerBurner.h"
#include "game/actors/equipment/GameSceneFlameThrowerFireZone.h"
#include "tests/game/level/MiteLevelSupport.h"

namespace LevelTest {

class FlameLevelFixture : public MiteLevelFixture {
protected:
    /// The level of `scene` in the first stage of `stages` that holds it, played to its start.
    LevelMaster& StartHunt(const std::string& scene, bool daily) {
        auto& stages = daily ? Progress().Daily : Progress().Stages;
        for (const auto& stage : stages) {
            const int position = stage->GetLevelNumberByScene(scene);
            if (position < 0) continue;
            LevelMaster& played = Play(scene, stage, stage->Levels[static_cast<size_t>(position)]);
            EXPECT_TRUE(RunUntil([&] { return played.IsInitialized(); }));
            return played;
        }
        ADD_FAILURE() << scene << " is in no stage";
        return *master;
    }
    /// The thrower chosen and past its first frame.
    GameSceneFlameThrower& ChooseThrower() {
        Controller<LevelEquipmentSelectorController>().Select(LevelEquipmentType::FlameThrower);
        RunFrames(2);
        GameSceneFlameThrower* found = engine::FindObjectOfType<GameSceneFlameThrower>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    /// The pointer over the scene point from the next frame on.
    static void PointAt(const engine::Vector3& world) {
        const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
        engine::InputSystem::Current().Feed(engine::InputEvent::PointerMove({screen.x, screen.y}));
    }
    /// Pressed with the pointer on it.
    void Press(GameSceneFlameThrower& thrower) {
        PointAt(thrower.GetTransform().Position());
        RunFrames(1);
        thrower.TryDownClick();
    }
    static float Length(const GameSceneFlameThrower& thrower) { return thrower.FireZone()->Collider()->Size().y; }
};

}  // namespace LevelTest
