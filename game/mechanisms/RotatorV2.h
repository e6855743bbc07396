/*
 * Turns the object in Update by adding to its world angles component by component, so the step
 * does not follow its current orientation.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"

/// Adds to its object's world Euler angles each frame.
class RotatorV2 : public engine::Behaviour {
public:
    void Update() override {
        const float dt = UnScaleTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
        engine::Transform& t = GetTransform();
        // Direction (0, 0, 2), Speed 30 and dt 0.1 add 6 to the z angle; the length of Direction
        // scales the rate.
        t.SetEulerAngles(t.EulerAngles() + Direction * (Speed * dt));
    }

    float Speed = 0;
    bool UnScaleTime = false;
    engine::Vector3 Direction;

    template <class V>
    void Fields(V& v) {
        v("Speed", Speed);
        v("UnScaleTime", UnScaleTime);
        v("Direction", Direction);
    }
};
