#pragma once

#include "engine/core/Behaviour.h"
#include "engine/serial/CurveCodec.h"

/// Rocks the crossbow to and fro about z between the curve's end values while it waits.
class CrossbowPedestal : public engine::Behaviour {
public:
    /// Starts the rocking at the middle of the curve's time range, when asked to.
    void InitializeRotationTimer();
    float ZAngle() const { return _zAngle; }
    float RotationTimer() const { return _rotationTimer; }
    bool IsForwardRotation() const { return _forwardRotation; }

    void Awake() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_rotationCurve", _rotationCurve);
        v("_rotationSpeed", _rotationSpeed);
        v("_rotationTimer", _rotationTimer);
        v("_timerIsHalfOnStart", _timerIsHalfOnStart);
        v("_forwardRotation", _forwardRotation);
    }

private:
    engine::AnimationCurve _rotationCurve;
    float _rotationSpeed = 1;
    float _rotationTimer = 0;
    bool _timerIsHalfOnStart = true;
    engine::AnimationCurve::Key _minKeyframeCurve;
    engine::AnimationCurve::Key _maxKeyframeCurve;
    float _zAngle = 0;
    bool _forwardRotation = false;
};
