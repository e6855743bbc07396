#pragma once

#include "engine/physics/Joint.h"

namespace engine {

/// Pulls the anchors together only while their distance lies outside [minDistance, maxDistance]
/// (widened by `tolerance`), with force spring·excess, damped along the line between them.
class SpringJoint : public Joint {
public:
    float Spring() const { return _spring; }
    void SetSpring(float spring) { _spring = spring; }
    float Damper() const { return _damper; }
    void SetDamper(float damper) { _damper = damper; }
    float MinDistance() const { return _minDistance; }
    void SetMinDistance(float distance) { _minDistance = distance; }
    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance) { _maxDistance = distance; }
    float Tolerance() const { return _tolerance; }
    void SetTolerance(float tolerance) { _tolerance = tolerance; }

    template <class V>
    void Fields(V& v) {
        Joint::Fields(v);
        v("spring", _spring);
        v("damper", _damper);
        v("minDistance", _minDistance);
        v("maxDistance", _maxDistance);
        v("tolerance", _tolerance);
    }

private:
    float _spring = 10;
    float _damper = 0.2f;
    float _minDistance = 0;
    float _maxDistance = 0;
    float _tolerance = 0.025f;
};

}  // namespace engine
