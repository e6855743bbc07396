#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/JointTypes.h"

namespace engine {

/// A ball joint with limits: twist about `axis` in [lowTwistLimit, highTwistLimit], swing about
/// `swingAxis` within ±swing1Limit and about their cross product within ±swing2Limit. A swing
/// limit of 180 degrees or more leaves that axis free. With projection on, a joint stretched
/// beyond `projectionDistance` after a step has its own body moved back onto the anchor, so
/// long chains of joints cannot drift apart.
class CharacterJoint : public Joint {
public:
    CharacterJoint();

    const Vector3& SwingAxis() const { return _swingAxis; }
    void SetSwingAxis(const Vector3& axis);
    const SoftJointLimit& LowTwistLimit() const { return _lowTwistLimit; }
    void SetLowTwistLimit(const SoftJointLimit& limit);
    const SoftJointLimit& HighTwistLimit() const { return _highTwistLimit; }
    void SetHighTwistLimit(const SoftJointLimit& limit);
    const SoftJointLimit& Swing1Limit() const { return _swing1Limit; }
    void SetSwing1Limit(const SoftJointLimit& limit);
    const SoftJointLimit& Swing2Limit() const { return _swing2Limit; }
    void SetSwing2Limit(const SoftJointLimit& limit);
    bool EnableProjection() const { return _enableProjection; }
    void SetEnableProjection(bool enable) { _enableProjection = enable; }
    float ProjectionDistance() const { return _projectionDistance; }
    void SetProjectionDistance(float distance) { _projectionDistance = distance < 0 ? 0 : distance; }

    template <class V>
    void Fields(V& v) {
        Joint::Fields(v);
        v("swingAxis", _swingAxis);
        v("lowTwistLimit", _lowTwistLimit);
        v("highTwistLimit", _highTwistLimit);
        v("swing1Limit", _swing1Limit);
        v("swing2Limit", _swing2Limit);
        v("enableProjection", _enableProjection);
        v("projectionDistance", _projectionDistance);
    }

private:
    Vector3 _swingAxis = Vector3::Up();
    SoftJointLimit _lowTwistLimit{-20};
    SoftJointLimit _highTwistLimit{70};
    SoftJointLimit _swing1Limit{40};
    SoftJointLimit _swing2Limit{40};
    bool _enableProjection = false;
    float _projectionDistance = 0.1f;
};

}  // namespace engine
