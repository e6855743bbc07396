/*
 * Holds the settings of a joint whose six axes are configured one by one: a motion mode for each,
 * limits for those set to Limited, and drives with their targets. The getters return the stored
 * values, while the setters also report the change to the base joint so the constraint gets
 * rebuilt. Fields exposes the same members under fixed names for reading and writing. Nothing is
 * computed here; the class is data plus change notices.
 */
#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/JointTypes.h"

namespace engine {

/// Each of the three linear and three angular axes of the joint frame (`axis`, `secondaryAxis`,
/// their cross product) is locked, limited or free, with optional drives towards a target.
class ConfigurableJoint : public Joint {
public:
    // Together with `axis` this fixes the joint frame. The two must not be parallel: their cross
    // product would then be zero and give no third axis.
    const Vector3& SecondaryAxis() const { return _secondaryAxis; }
    void SetSecondaryAxis(const Vector3& axis);

    // The mode decides whether the limits matter. A Limited axis uses the matching limit below,
    // and as limits start at 0, switching to Limited without setting one leaves no travel.
    ConfigurableJointMotion XMotion() const { return _xMotion; }
    void SetXMotion(ConfigurableJointMotion motion);
    ConfigurableJointMotion YMotion() const { return _yMotion; }
    void SetYMotion(ConfigurableJointMotion motion);
    ConfigurableJointMotion ZMotion() const { return _zMotion; }
    void SetZMotion(ConfigurableJointMotion motion);
    ConfigurableJointMotion AngularXMotion() const { return _angularXMotion; }
    void SetAngularXMotion(ConfigurableJointMotion motion);
    ConfigurableJointMotion AngularYMotion() const { return _angularYMotion; }
    void SetAngularYMotion(ConfigurableJointMotion motion);
    ConfigurableJointMotion AngularZMotion() const { return _angularZMotion; }
    void SetAngularZMotion(ConfigurableJointMotion motion);

    /// Distance from the anchor each limited linear axis may travel.
    const SoftJointLimit& LinearLimit() const { return _linearLimit; }
    void SetLinearLimit(const SoftJointLimit& limit);
    // The angular X axis has separate low and high limits, so its range can be lopsided, for
    // example -20 to 70 degrees. Y and Z have one limit each, and all three linear axes share the
    // single linear limit.
    const SoftJointLimit& LowAngularXLimit() const { return _lowAngularXLimit; }
    void SetLowAngularXLimit(const SoftJointLimit& limit);
    const SoftJointLimit& HighAngularXLimit() const { return _highAngularXLimit; }
    void SetHighAngularXLimit(const SoftJointLimit& limit);
    const SoftJointLimit& AngularYLimit() const { return _angularYLimit; }
    void SetAngularYLimit(const SoftJointLimit& limit);
    const SoftJointLimit& AngularZLimit() const { return _angularZLimit; }
    void SetAngularZLimit(const SoftJointLimit& limit);

    // A drive acts through its spring and damper, which both start at 0, so a target has no pull
    // until one of them is raised. Angular Y and Z share one drive.
    const JointDrive& XDrive() const { return _xDrive; }
    void SetXDrive(const JointDrive& drive);
    const JointDrive& YDrive() const { return _yDrive; }
    void SetYDrive(const JointDrive& drive);
    const JointDrive& ZDrive() const { return _zDrive; }
    void SetZDrive(const JointDrive& drive);
    const JointDrive& AngularXDrive() const { return _angularXDrive; }
    void SetAngularXDrive(const JointDrive& drive);
    const JointDrive& AngularYZDrive() const { return _angularYZDrive; }
    void SetAngularYZDrive(const JointDrive& drive);
    /// Joint-frame offset the linear drives pull towards.
    const Vector3& TargetPosition() const { return _targetPosition; }
    void SetTargetPosition(const Vector3& position);
    /// Joint-frame velocity the linear drives' dampers pull towards.
    const Vector3& TargetVelocity() const { return _targetVelocity; }
    void SetTargetVelocity(const Vector3& velocity);

    // The visitor gets each member by reference, so one list serves both reading and writing. The
    // quoted names are the stored keys: renaming one cuts it off from data saved earlier. Values
    // written this way bypass the setters, so Changed() is not called.
    template <class V>
    void Fields(V& v) {
        Joint::Fields(v);
        v("secondaryAxis", _secondaryAxis);
        v("xMotion", _xMotion);
        v("yMotion", _yMotion);
        v("zMotion", _zMotion);
        v("angularXMotion", _angularXMotion);
        v("angularYMotion", _angularYMotion);
        v("angularZMotion", _angularZMotion);
        v("linearLimit", _linearLimit);
        v("lowAngularXLimit", _lowAngularXLimit);
        v("highAngularXLimit", _highAngularXLimit);
        v("angularYLimit", _angularYLimit);
        v("angularZLimit", _angularZLimit);
        v("xDrive", _xDrive);
        v("yDrive", _yDrive);
        v("zDrive", _zDrive);
        v("angularXDrive", _angularXDrive);
        v("angularYZDrive", _angularYZDrive);
        v("targetPosition", _targetPosition);
        v("targetVelocity", _targetVelocity);
    }

private:
    // Up is perpendicular to the base joint's default axis, Right, so the default pair already
    // gives a valid frame.
    Vector3 _secondaryAxis = Vector3::Up();
    ConfigurableJointMotion _xMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion _yMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion _zMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion _angularXMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion _angularYMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion _angularZMotion = ConfigurableJointMotion::Free;
    SoftJointLimit _linearLimit;
    SoftJointLimit _lowAngularXLimit;
    SoftJointLimit _highAngularXLimit;
    SoftJointLimit _angularYLimit;
    SoftJointLimit _angularZLimit;
    JointDrive _xDrive, _yDrive, _zDrive, _angularXDrive, _angularYZDrive;
    Vector3 _targetPosition;
    Vector3 _targetVelocity;
};

}  // namespace engine
