#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "game/mechanisms/LookAtLimits.h"

/// Turns its object about z toward a target or a point, late in each frame; with no aim (a
/// point at the origin and no target) it may turn back to its start.
class LookAtTarget : public LookAtLimits {
public:
    void Start() override {
        TakeLimits();
        Position = {};
    }
    void LateUpdate() override;
    void Enable(bool enable) { IsEnable = enable; }
    void SetTarget(engine::Transform* target) {
        Target.Reset(target);
        Position = {};
    }
    void SetPosition(engine::Vector3 point) {
        Target.Reset();
        Position = point;
    }
    void SetRevert(bool revert) { Revert = revert; }

    engine::Ref<engine::Transform> Target;
    engine::Vector3 Position;
    float RotationSpeed = 4;
    bool Revert = false;
    bool IsEnable = false;
    bool RotateToStart = false;

    template <class V>
    void Fields(V& v) {
        v("Target", Target);
        v("Position", Position);
        v("RotationSpeed", RotationSpeed);
        v("Revert", Revert);
        v("IsEnable", IsEnable);
        v("RotateToStart", RotateToStart);
        v("_maxAngleOffset", _maxAngleOffset);
        v("_useLimits", _useLimits);
        v("_startRotation", _startRotation);
        v("_maxZAngle", _maxZAngle);
        v("_minZAngle", _minZAngle);
        v("_rotation", _rotation);
    }

private:
    engine::Quaternion _rotation = engine::Quaternion::Identity();
};

/// Marks a point a look-at component may be given; it does nothing itself.
class LookAtPosition : public engine::Behaviour {};
