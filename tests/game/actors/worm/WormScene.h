#pragma once

// A worm from its template in a bare world stepping at 0.01 s: the game's bus, no level.

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/actors/worm/GameSceneWormPart.h"
#include "game/app/GameApp.h"
#include "game/core/events/EventManager.h"
#include "game/level/LevelEvents.h"
#include "tests/support/GameEnvironment.h"

namespace WormTest {

/// Counts the detach announcements on the bus.
struct DetachCount {
    int Count = 0;
    void On(const LevelWormDetachedEvent&) { ++Count; }
};

class WormScene : public ::testing::Test {
protected:
    WormScene() { SetUpGameWorld(world); }

    /// One worm whose hole is at `hole`; it builds itself at the first frame.
    GameSceneWorm* MakeWorm(engine::Vector3 hole = {0, 0, 0}) {
        engine::GameObject* object = engine::Instantiate("Worm/Prefabs/Worms/GameSceneWorm");
        object->GetTransform().SetPosition(hole - engine::Vector3{0, 0.5f, 0});
        return object->GetComponent<GameSceneWorm>();
    }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) world.RunFrame(0.01f);
    }

    static engine::Vector3 PositionOf(const GameSceneWorm& worm, size_t i) {
        return worm.Parts()[i]->GetTransform().Position();
    }

    static bool AllFinite(const GameSceneWorm& worm) {
        for (const auto& part : worm.Parts()) {
            if (!part.Get()) return false;
            const engine::Vector3 p = part->GetTransform().Position();
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
        }
        return true;
    }

    /// Holds the outer segment still at `place` (kinematic), as a hand would.
    static void Hold(GameSceneWorm& worm, engine::Vector3 place) {
        engine::Rigidbody* body = worm.Parts()[0]->Rigid();
        body->SetIsKinematic(true);
        body->SetPosition(place);
    }

    /// Draws the outer segment straight down by `perStep` a step until the worm holds `count`
    /// segments (or detaches), then lets it go.
    void PullUntil(GameSceneWorm& worm, size_t count, float perStep = 0.05f) {
        engine::Vector3 place = worm.Parts()[0]->GetTransform().Position();
        for (int step = 0; step < 5000 && worm.Parts().size() < count && !worm.IsDetached(); ++step) {
            place.y -= perStep;
            Hold(worm, place);
            Step();
        }
        engine::Rigidbody* body = worm.Parts()[0]->Rigid();
        body->SetIsKinematic(false);
        body->SetVelocity({});
    }

    std::shared_ptr<DetachCount> ListenDetach() {
        auto count = std::make_shared<DetachCount>();
        Manager<EventManager>::Instance()->Subscribe(
            EventHandler<LevelWormDetachedEvent>::Bind<&DetachCount::On>(count));
        return count;
    }

    engine::GameEnvironment environment;
    engine::World world;
};

}  // namespace WormTest
