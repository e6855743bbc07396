#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/JointTypes.h"

namespace engine {

/// Turns about `axis` through the anchor.
class HingeJoint : public Joint {
public:
    bool useLimits() const { return _useLimits; }
    void SetUseLimits(bool use);
    const JointLimits& limits() const { return _limits; }
    void SetLimits(const JointLimits& limits);
    bool useMotor() const { return _useMotor; }
    void SetUseMotor(bool use);
    const JointMotor& motor() const { return _motor; }
    void SetMotor(const JointMotor& motor);
    bool useSpring() const { return _useSpring; }
    void SetUseSpring(bool use);
    const JointSpring& spring() const { return _spring; }
    void SetSpring(const JointSpring& spring) { _spring = spring; }
    /// Degrees turned since the joint was made.
    float angle() const;
    /// Degrees per second.
    float velocity() const;

    template <class V>
    void Fields(V& v) {
        Joint::Fields(v);
        v("useLimits", _useLimits);
        v("limits", _limits);
        v("useMotor", _useMotor);
        v("motor", _motor);
        v("useSpring", _useSpring);
        v("spring", _spring);
    }

private:
    bool _useLimits = false;
    JointLimits _limits;
    bool _useMotor = false;
    JointMotor _motor;
    bool _useSpring = false;
    JointSpring _spring;
};

}  // namespace engine
