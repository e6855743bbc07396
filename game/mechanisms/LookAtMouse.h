#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/mechanisms/LookAtLimits.h"

/// What the pointer-following look-at components share: the main camera, the turn's speed
/// and the enable flag.
class LookAtPointer : public LookAtLimits {
public:
    void Awake() override { _mainCamera.Reset(engine::Camera::Main()); }
    void Start() override { TakeLimits(); }
    void Enable(bool enable) { _isEnable = enable; }

protected:
    float _rotationSpeed = 0;
    bool _isEnable = false;
    engine::Ref<engine::Camera> _mainCamera;
};

/// Turns its object about z toward the pointer, each frame while enabled.
class LookAtMouse : public LookAtPointer {
public:
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_offset", _offset);
        v("_rotationSpeed", _rotationSpeed);
        v("_maxAngleOffset", _maxAngleOffset);
        v("_isEnable", _isEnable);
        v("_useLimits", _useLimits);
        v("_mainCamera", _mainCamera);
        v("_startRotation", _startRotation);
        v("_maxZAngle", _maxZAngle);
        v("_minZAngle", _minZAngle);
    }

private:
    float _offset = 0;
};

/// The same turn applied to a body as a physics move of its rotation.
class LookAtMousePhys : public LookAtPointer {
public:
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_rigid", _rigid);
        v("_rotationSpeed", _rotationSpeed);
        v("_maxAngleOffset", _maxAngleOffset);
        v("_isEnable", _isEnable);
        v("_useLimits", _useLimits);
        v("_mainCamera", _mainCamera);
        v("_startRotation", _startRotation);
        v("_maxZAngle", _maxZAngle);
        v("_minZAngle", _minZAngle);
    }

private:
    engine::Ref<engine::Rigidbody> _rigid;
};
