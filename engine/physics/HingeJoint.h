/*
 * Adds optional limits, motor and spring to the base joint, each a struct of values with its own
 * on/off switch. Changing limits or motor asks for a constraint rebuild; changing the spring only
 * stores it. Angle and speed come from the simulation state.
 */
#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/JointTypes.h"

namespace engine {

/// Turns about `axis` through the anchor.
class HingeJoint : public Joint {
public:
    bool UseLimits() const { return _useLimits; }
    void SetUseLimits(bool use);
    const JointLimits& Limits() const { return _limits; }
    void SetLimits(const JointLimits& limits);
    bool UseMotor() const { return _useMotor; }
    void SetUseMotor(bool use);
    const JointMotor& Motor() const { return _motor; }
    void SetMotor(const JointMotor& motor);
    bool UseSpring() const { return _useSpring; }
    void SetUseSpring(bool use);
    const JointSpring& Spring() const { return _spring; }
    void SetSpring(const JointSpring& spring) { _spring = spring; }
    /// Degrees turned since the joint was made.
    float Angle() const;
    /// Degrees per second.
    float Velocity() const;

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
    // The switches and the values are independent, so values can be prepared while off. Default
    // limits have min and max at 0, a range of no width.
    bool _useLimits = false;
    JointLimits _limits;
    bool _useMotor = false;
    JointMotor _motor;
    bool _useSpring = false;
    JointSpring _spring;
};

}  // namespace engine
