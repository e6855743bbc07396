#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "game/actors/fish/FishMovement.h"
#include "game/actors/fish/FishSettings.h"
#include "game/core/audio/AudioTrack.h"

class AttachPlaceV2;
class AttacherV2;
class FishEye;
class FishPatrolPoints;
class Water;

/// A predator fish: patrols its water, chases the prey its resolver finds, jumps at it once
/// per stay in a water, bites it with its mouth and drags it down. Other objects can hold it by
/// its attach place; out of water and free it falls.
class Fish : public engine::Behaviour {
public:
    void Awake() override;
    void FixedUpdate() override;
    /// The animation speed and the squeeze shape follow the frame's updates.
    void LateUpdate() override;
    void OnDestroy() override;

    /// Entering a water, or leaving water (null).
    void SetWater(Water* water);
    /// Starts a chase; refused during the attach cool-down and out of water unless held.
    void SetTarget(engine::Transform* target);
    /// Jumps at the target (once per water stay) and opens the mouth.
    void Attack();
    /// The bite: heavy, shaking its head, never targeting again.
    void CatchPrey();
    void Stop();
    void Resume();
    void EnableAttack(bool enable) { CanAttack = enable; }
    /// Moves the squeeze shape's weight (0 to 100) toward `weight`.
    void BlendTo(float weight);
    void RotateModel(const engine::Vector3& euler);
    void Push(const engine::Vector3& force);
    /// Sets the body's velocity.
    void AddForce(const engine::Vector3& velocity);
    void FallowEye(engine::Transform* target);
    void StopEyeFallow();
    bool IsMinDistanceToTarget() const;
    bool IsMinRotateToTarget() const;

    Water* GetWater() const { return _water.Get(); }
    bool IsPrayCatch() const { return _isPrayCatch; }
    bool CanAttack = true;
    engine::Transform* Target() const { return _target.Get(); }
    /// Unit direction of the last physics step's movement; zero when it stood still.
    engine::Vector3 Direction() const { return _direction; }
    engine::Rigidbody* Body() const { return _rigidbody.Get(); }
    FishMovement* Movement() const { return _fishMovement.get(); }
    bool IsChasing() const;
    bool IsHeld() const;
    bool MouthHolds() const;
    bool IsStopped() const { return _isStop; }
    bool Jumped() const { return _jumped; }
    float SpeedMultiplier() const { return _speedMultiplier; }
    float Blend() const { return _blend; }
    float TimeOutWater() const { return _timeOutWater; }
    bool IsBobbing() const { return static_cast<bool>(_bob); }
    bool IsBiting() const { return static_cast<bool>(_bite); }
    engine::GameObject* Model() const { return _model.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_bitePivot", _bitePivot);
        v("_model", _model);
        v("_animator", _animator);
        v("_rigidbody", _rigidbody);
        v("_attacher", _attacher);
        v("_attachPlace", _attachPlace);
        v("_render", _render);
        v("_catchWaveTimer", _catchWaveTimer);
        v("_settings", _settings);
        v("_eye", _eye);
        v("_type", _type);
        v("_gravityDisableOnStart", _gravityDisableOnStart);
        v("_jumpPower", _jumpPower);
        v("_catchWaveSpeed", _catchWaveSpeed);
        v("_massAfterCatch", _massAfterCatch);
        v("_fishPatrolPoints", _fishPatrolPoints);
    }

private:
    void Patrol();
    engine::Routine Bob();
    engine::Routine BlendRoutine(float weight);
    engine::Routine BiteRoutine();
    engine::Routine Shake(float seconds, float shakeOut, float shakeBack, float sign);
    void StartShake(float shakeOut, float shakeBack, float sign);
    void TurnToTravel();

    engine::Ref<engine::GameObject> _bitePivot;
    engine::Ref<engine::GameObject> _model;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<AttacherV2> _attacher;
    engine::Ref<AttachPlaceV2> _attachPlace;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> _render;
    float _catchWaveTimer = 0.5f;
    std::shared_ptr<FishSettings> _settings;
    engine::Ref<FishEye> _eye;
    FishSettings::FishType _type = FishSettings::FishType::Type1;
    bool _gravityDisableOnStart = true;
    float _jumpPower = 300;
    float _catchWaveSpeed = 0;
    float _massAfterCatch = 40;
    engine::Ref<FishPatrolPoints> _fishPatrolPoints;

    std::unique_ptr<FishMovement> _fishMovement;
    engine::Ref<engine::Transform> _target;
    engine::Ref<Water> _water;
    float _speedMultiplier = 0.5f;
    bool _isStop = false;
    float _attachCoolDown = 0;
    engine::Vector3 _lastPosition;
    engine::Vector3 _prevPosition;
    engine::Vector3 _direction;
    float _waveCoolDown = 0;
    int _waveDirection = 1;
    float _originalMass = 1;
    float _blend = 0;
    bool _firstWater = false;
    bool _jumped = false;
    float _timeOutWater = 0;
    bool _isPrayCatch = false;

    engine::RoutineHandle _blendRoutine;
    engine::RoutineHandle _bob;
    engine::RoutineHandle _bite;
    std::shared_ptr<AudioTrack> _biteTrack;
    engine::TweenHandle _massTween;
    engine::TweenHandle _shakeOut;
    engine::TweenHandle _shakeBack;
    int _attachToken = 0, _deAttachToken = 0;
};
