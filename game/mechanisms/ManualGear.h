#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/core/audio/AudioManager.h"

/// A gear that, while enabled, turns its right axis toward the pointer at a constant speed
/// and stands still within a dead angle. Manual gears share one sound track.
class ManualGear : public engine::Behaviour {
public:
    static constexpr const char* GearLoop = "pg_gear_loop";

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void ActivateRotation() { _isRotationAvailable = true; }
    void DeactivateRotation();

    bool IsRotationAvailable() const { return _isRotationAvailable; }
    static const AudioManager::Track& Track() { return SharedTrack(); }

    template <class V>
    void Fields(V& v) {
        v("_gear", _gear);
        v("_rotationSpeed", _rotationSpeed);
        v("_minAngleToTouch", _minAngleToTouch);
        v("_mainCamera", _mainCamera);
        v("_isRotationAvailable", _isRotationAvailable);
    }

private:
    static AudioManager::Track& SharedTrack();

    engine::Ref<engine::Rigidbody> _gear;
    float _rotationSpeed = 0;
    float _minAngleToTouch = 0;
    engine::Ref<engine::Camera> _mainCamera;
    bool _isRotationAvailable = false;
};
