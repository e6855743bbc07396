/*
 * Defines the setters of the configurable joint through two macros. Each setter stores its value
 * and then calls the base class's Changed(), which marks the constraint for a rebuild if the joint
 * already has simulation state. Before that the value is simply kept. Several settings can
 * therefore be changed in a row, since a setter does no solving itself.
 */
#include "engine/physics/ConfigurableJoint.h"

namespace engine {

// Every setting rebuilds the constraint before the next step.
#define PELGRIN_JOINT_SETTER(Name, Type, member)      \
    void ConfigurableJoint::Name(const Type& value) { \
        member = value;                               \
        Changed();                                    \
    }

// The header declares structs and vectors by const reference but motions by value, so motions need
// the second macro below. A new setting needs its line here, its declaration and its entry in
// Fields.
PELGRIN_JOINT_SETTER(SetSecondaryAxis, Vector3, _secondaryAxis)
PELGRIN_JOINT_SETTER(SetLinearLimit, SoftJointLimit, _linearLimit)
PELGRIN_JOINT_SETTER(SetLowAngularXLimit, SoftJointLimit, _lowAngularXLimit)
PELGRIN_JOINT_SETTER(SetHighAngularXLimit, SoftJointLimit, _highAngularXLimit)
PELGRIN_JOINT_SETTER(SetAngularYLimit, SoftJointLimit, _angularYLimit)
PELGRIN_JOINT_SETTER(SetAngularZLimit, SoftJointLimit, _angularZLimit)
PELGRIN_JOINT_SETTER(SetXDrive, JointDrive, _xDrive)
PELGRIN_JOINT_SETTER(SetYDrive, JointDrive, _yDrive)
PELGRIN_JOINT_SETTER(SetZDrive, JointDrive, _zDrive)
PELGRIN_JOINT_SETTER(SetAngularXDrive, JointDrive, _angularXDrive)
PELGRIN_JOINT_SETTER(SetAngularYZDrive, JointDrive, _angularYZDrive)
PELGRIN_JOINT_SETTER(SetTargetPosition, Vector3, _targetPosition)
PELGRIN_JOINT_SETTER(SetTargetVelocity, Vector3, _targetVelocity)

#undef PELGRIN_JOINT_SETTER

#define PELGRIN_MOTION_SETTER(Name, member)                        \
    void ConfigurableJoint::Name(ConfigurableJointMotion motion) { \
        member = motion;                                           \
        Changed();                                                 \
    }

PELGRIN_MOTION_SETTER(SetXMotion, _xMotion)
PELGRIN_MOTION_SETTER(SetYMotion, _yMotion)
PELGRIN_MOTION_SETTER(SetZMotion, _zMotion)
PELGRIN_MOTION_SETTER(SetAngularXMotion, _angularXMotion)
PELGRIN_MOTION_SETTER(SetAngularYMotion, _angularYMotion)
PELGRIN_MOTION_SETTER(SetAngularZMotion, _angularZMotion)

#undef PELGRIN_MOTION_SETTER

}  // namespace engine
