#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/JointTypes.h"

namespace engine {

/// Each of the three linear and three angular axes of the joint frame (`axis`, `secondaryAxis`,
/// their cross product) is locked, limited or free, with optional drives towards a target.
class ConfigurableJoint : public Joint {
public:
    const Vector3& secondaryAxis() const { return _secondaryAxis; }
    void SetSecondaryAxis(const Vector3& axis);

    ConfigurableJointMotion xMotion() const { return _xMotion; }
    void SetXMotion(ConfigurableJointMotion motion);
    ConfigurableJointMotion yMotion() const { return _yMotion; }
    void SetYMotion(ConfigurableJointMotion motion);
    ConfigurableJointMotion zMotion() const { return _zMotion; }
    void SetZMotion(ConfigurableJointMotion motion);
    ConfigurableJointMotion angularXMotion() const { return _angularXMotion; }
    void SetAngularXMotion(ConfigurableJointMotion motion);
    ConfigurableJointMotion angularYMotion() const { return _angularYMotion; }
    void SetAngularYMotion(ConfigurableJointMotion motion);
    ConfigurableJointMotion angularZMotion() const { return _angularZMotion; }
    void SetAngularZMotion(ConfigurableJointMotion motion);

    /// Distance from the anchor each limited linear axis may travel.
    const SoftJointLimit& linearLimit() const { return _linearLimit; }
    void SetLinearLimit(const SoftJointLimit& limit);
    const SoftJointLimit& lowAngularXLimit() const { return _lowAngularXLimit; }
    void SetLowAngularXLimit(const SoftJointLimit& limit);
    const SoftJointLimit& highAngularXLimit() const { return _highAngularXLimit; }
    void SetHighAngularXLimit(const SoftJointLimit& limit);
    const SoftJointLimit& angularYLimit() const { return _angularYLimit; }
    void SetAngularYLimit(const SoftJointLimit& limit);
    const SoftJointLimit& angularZLimit() const { return _angularZLimit; }
    void SetAngularZLimit(const SoftJointLimit& limit);

    const JointDrive& xDrive() const { return _xDrive; }
    void SetXDrive(const JointDrive& drive);
    const JointDrive& yDrive() const { return _yDrive; }
    void SetYDrive(const JointDrive& drive);
    const JointDrive& zDrive() const { return _zDrive; }
    void SetZDrive(const JointDrive& drive);
    const JointDrive& angularXDrive() const { return _angularXDrive; }
    void SetAngularXDrive(const JointDrive& drive);
    const JointDrive& angularYZDrive() const { return _angularYZDrive; }
    void SetAngularYZDrive(const JointDrive& drive);
    /// Joint-frame offset the linear drives pull towards.
    const Vector3& targetPosition() const { return _targetPosition; }
    void SetTargetPosition(const Vector3& position);
    /// Joint-frame velocity the linear drives' dampers pull towards.
    const Vector3& targetVelocity() const { return _targetVelocity; }
    void SetTargetVelocity(const Vector3& velocity);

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
