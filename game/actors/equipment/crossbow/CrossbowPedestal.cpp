/*
 * Moves a timer back and forth between the times of the curve's first and last keys and turns it
 * into a z angle. Awake caches those two keys, which Update needs for both the angle and the
 * turning points.
 */
#include "game/actors/equipment/crossbow/CrossbowPedestal.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void CrossbowPedestal::Awake() {
    // With an empty curve the cached keys keep their defaults.
    if (!_rotationCurve.keys.empty()) {
        _minKeyframeCurve = _rotationCurve.keys.front();
        _maxKeyframeCurve = _rotationCurve.keys.back();
    }
    _zAngle = _rotationCurve.Evaluate(_rotationTimer);
    InitializeRotationTimer();
}

void CrossbowPedestal::InitializeRotationTimer() {
    if (_timerIsHalfOnStart) _rotationTimer = _maxKeyframeCurve.time * 0.5f;
}

void CrossbowPedestal::Update() {
    const float span = _maxKeyframeCurve.time;
    // A zero span would divide by zero, so it gives 0. With keys (0, -30) and (2, 30), a timer of
    // 1 gives t = 0.5 and an angle of 0.
    const float t = span > 0 ? std::clamp(_rotationTimer / span, 0.0f, 1.0f) : 0.0f;
    _zAngle = _minKeyframeCurve.value + (_maxKeyframeCurve.value - _minKeyframeCurve.value) * t;
    engine::Transform& transform = GetTransform();
    const engine::Vector3 euler = transform.LocalEulerAngles();
    transform.SetLocalEulerAngles({euler.x, euler.y, _zAngle});
    const float step = engine::Time::DeltaTime() * _rotationSpeed;
    if (_forwardRotation) {
        _rotationTimer += step;
        // The timer may pass the end by one step before turning; the clamp above holds the angle
        // at the end value meanwhile.
        if (_rotationTimer > _maxKeyframeCurve.time) _forwardRotation = false;
    } else {
        _rotationTimer -= step;
        if (_rotationTimer < _minKeyframeCurve.time) _forwardRotation = true;
    }
}
