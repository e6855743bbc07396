#pragma once

#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/DataAsset.h"

/// How strongly the dragger pulls the mechanisms that share these settings.
class MechanismSettings : public DataAsset {
public:
    using DataAsset::DataAsset;
    float DragMoveModifier() const { return _dragMoveModifier; }

    template <class V>
    void Fields(V& v) {
        v("_dragMoveModifier", _dragMoveModifier);
    }

protected:
    float _dragMoveModifier = 1;
};

/// A gear's self-spin: the force added each step and the angular velocity held, at normal
/// speed and while another mechanism is dragged.
class GearSettings : public MechanismSettings {
public:
    using MechanismSettings::MechanismSettings;
    engine::ForceMode ForceMode() const { return _forceMode; }
    engine::Vector3 RotationVelocity() const { return _rotationVelocity; }
    engine::Vector3 SlowMotionRotationVelocity() const { return _slowMotionRotationVelocity; }
    engine::Vector3 MaxAngularVelocity() const { return _maxAngularVelocity; }
    engine::Vector3 MaxSlowMotionAngularVelocity() const { return _maxSlowMotionAngularVelocity; }

    template <class V>
    void Fields(V& v) {
        MechanismSettings::Fields(v);
        v("_forceMode", _forceMode);
        v("_rotationVelocity", _rotationVelocity);
        v("_slowMotionRotationVelocity", _slowMotionRotationVelocity);
        v("_maxAngularVelocity", _maxAngularVelocity);
        v("_maxSlowMotionAngularVelocity", _maxSlowMotionAngularVelocity);
    }

private:
    engine::ForceMode _forceMode = engine::ForceMode::Force;
    engine::Vector3 _rotationVelocity;
    engine::Vector3 _slowMotionRotationVelocity;
    engine::Vector3 _maxAngularVelocity;
    engine::Vector3 _maxSlowMotionAngularVelocity;
};
