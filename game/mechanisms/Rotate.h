/*
 * Turns the object in Update by a step multiplied onto the right of its local rotation, so the
 * step acts in the object's own, already turned axes.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

/// Spins its object about its own axes, by default on real time.
class Rotate : public engine::Behaviour {
public:
    void Update() override {
        const float dt = _unscaled ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
        engine::Transform& t = GetTransform();
        // With _vector (0, 0, 1), _speed 90 and dt 0.5 the step is (0, 0, 45).
        t.SetLocalRotation(t.LocalRotation() * engine::Quaternion::Euler(_vector * (_speed * dt)));
    }

    template <class V>
    void Fields(V& v) {
        v("_speed", _speed);
        v("_vector", _vector);
        v("_unscaled", _unscaled);
    }

private:
    float _speed = 0;
    engine::Vector3 _vector;
    bool _unscaled = true;
};
