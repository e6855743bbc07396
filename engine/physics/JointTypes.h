#pragma once

namespace engine {

/// Angle limits of a hinge, in degrees.
struct JointLimits {
    float min = 0;
    float max = 0;
    float bounciness = 0;

    template <class V>
    void Fields(V& v) {
        v("min", min);
        v("max", max);
        v("bounciness", bounciness);
    }
};

/// Drives a hinge at `targetVelocity` degrees per second with at most `force`.
struct JointMotor {
    float targetVelocity = 0;
    float force = 0;
    bool freeSpin = false;

    template <class V>
    void Fields(V& v) {
        v("targetVelocity", targetVelocity);
        v("force", force);
        v("freeSpin", freeSpin);
    }
};

/// Pulls a hinge towards `targetPosition` degrees.
struct JointSpring {
    float spring = 0;
    float damper = 0;
    float targetPosition = 0;

    template <class V>
    void Fields(V& v) {
        v("spring", spring);
        v("damper", damper);
        v("targetPosition", targetPosition);
    }
};

/// One limit of a character or configurable joint: degrees for angles, units for distances.
struct SoftJointLimit {
    float limit = 0;
    float bounciness = 0;
    float contactDistance = 0;

    template <class V>
    void Fields(V& v) {
        v("limit", limit);
        v("bounciness", bounciness);
        v("contactDistance", contactDistance);
    }
};

/// A spring-damper towards a target along one axis of a configurable joint.
struct JointDrive {
    float positionSpring = 0;
    float positionDamper = 0;
    float maximumForce = 3.402823e38f;

    template <class V>
    void Fields(V& v) {
        v("positionSpring", positionSpring);
        v("positionDamper", positionDamper);
        v("maximumForce", maximumForce);
    }
};

enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

}  // namespace engine
