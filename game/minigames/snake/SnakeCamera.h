#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

/// The arena camera: follows its target in the arena plane, closing `_speed` / 3 of the
/// distance per second, at its own depth.
class SnakeCamera : public engine::Behaviour {
public:
    void LateUpdate() override;
    void SetTarget(engine::Transform* target) { _target.Reset(target); }
    engine::Transform* Target() const { return _target.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_target", _target);
        v("_speed", _speed);
    }

private:
    engine::Ref<engine::Transform> _target;
    float _speed = 3;
};
