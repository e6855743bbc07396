#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace engine::testing {

/// A world on a manual clock: frames of `Step` seconds and a 0.01 s physics step.
class TweenFixture : public ::testing::Test {
protected:
    static constexpr float Step = 0.1f;

    TweenFixture() {
        world.Time().FixedDeltaTime = 0.01f;
        object = GameObject::Create("tweened");
    }
    /// Runs frames until `seconds` more have passed.
    void Play(float seconds, float step = Step) {
        for (int frames = static_cast<int>(seconds / step + 0.5f); frames > 0; --frames) world.RunFrame(step);
    }
    Transform& T() { return object->GetTransform(); }
    TweenSystem& System() { return world.System<TweenSystem>(); }

    World world;
    GameObject* object = nullptr;
};

}  // namespace engine::testing
