#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"

/// What the look-at components share: the start rotation and the z-angle limits around it,
/// taken at the first frame. The limits lie in [0, 360) ± the offset while aims are given in
/// (-180, 180], so an aim below the start angle's side clamps to the nearer limit only when
/// the start angle is authored inside the range where the two agree.
class LookAtLimits : public engine::Behaviour {
public:
    /// Clamps `angle` to [`_minZAngle`, `_maxZAngle`].
    void LimitRotationAngle(float& angle) const {
        if (angle > _maxZAngle) angle = _maxZAngle;
        else if (angle < _minZAngle) angle = _minZAngle;
    }
    float MinZAngle() const { return _minZAngle; }
    float MaxZAngle() const { return _maxZAngle; }

protected:
    void TakeLimits() {
        _startRotation = GetTransform().Rotation();
        const float z0 = engine::Mathf::Repeat(_startRotation.EulerAngles().z, 360);
        _minZAngle = z0 - _maxAngleOffset;
        _maxZAngle = z0 + _maxAngleOffset;
    }

    float _maxAngleOffset = 0;
    bool _useLimits = false;
    engine::Quaternion _startRotation = engine::Quaternion::Identity();
    float _maxZAngle = 0;
    float _minZAngle = 0;
};
