/*
 * Copies another object's position onto its own in each physics step, either exactly or at the
 * distance measured in Start.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"

/// Keeps its object on another one, each physics step, optionally at the first frame's offset.
class FallowTarget : public engine::Behaviour {
public:
    void Start() override {
        // Points from this object to the target, hence the subtraction later: own x 3 and target x
        // 5 give 2, and a target at 9 puts this object at 7.
        if (engine::Transform* target = _target.Get()) _offset = target->Position() - GetTransform().Position();
    }
    void FixedUpdate() override {
        if (engine::Transform* target = _target.Get())
            GetTransform().SetPosition(_useOffset ? target->Position() - _offset : target->Position());
    }

    template <class V>
    void Fields(V& v) {
        v("_target", _target);
        v("_useOffset", _useOffset);
        v("_offset", _offset);
    }

private:
    engine::Ref<engine::Transform> _target;
    bool _useOffset = false;
    engine::Vector3 _offset;
};
