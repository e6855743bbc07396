#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/input/IPointerColliderHandler.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/equipment/crossbow/CrossbowFiringStages.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/utils/IFSM.h"
#include "game/mechanisms/ActionObject.h"

namespace engine {
class Camera;
}
class Arrow;
class ArrowRicochet;
class Chain;

/// The crossbow: pressed and dragged it aims, released it shoots its arrow, which pays out the
/// chain from the spool. When the arrow stops the chain goes slack, and after a delay it is
/// reeled in link by link, dragging the arrow and its catch back; then the crossbow resets.
class Crossbow : public ActionObject, public engine::IPointerColliderHandler {
public:
    virtual void StartFire();
    virtual void ResetCrossbow();

    CrossbowFiringStages CurentStage() const { return _crossbowStage; }
    void EnableChainProjection();
    void DisableChainProjection();
    void ResetDotTimer() { _dotCheckerTimer = 0; }

    /// The arrow leaves (with `OnAction`).
    engine::CallbackList<> Shot;
    /// The reel-in begins.
    engine::CallbackList<> PullingStarted;
    /// Ready to aim again.
    engine::CallbackList<> Reseted;

    Arrow* GetArrow() const { return _arrow.Get(); }
    Chain* GetChain() const { return _chain.Get(); }
    engine::Transform* GetRotator() const { return _rotator.Get(); }
    engine::Rigidbody* Spool() const { return _spool.Get(); }
    bool IsDragged() const { return _isDragged; }
    bool IsStopped() const { return _isStopped; }
    /// A stopping wait runs for the slow arrow.
    bool IsStoppingWaitRecorded() const { return _stoppingWaitRecorded; }
    float FlyTime() const { return _arrowFlyTimerToReset; }

    /// Press, drag and release of the aim, as the pointer events on the crossbow's collider
    /// deliver them.
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    /// The aim toward a world point, as a drag to it would set it.
    void AimAt(const engine::Vector3& world);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("_spool", _spool);
        v("_codirectionalModifier", _codirectionalModifier);
        v("_rotator", _rotator);
        v("_arrow", _arrow);
        v("_arrowRicochet", _arrowRicochet);
        v("_minSpeedForStopFire", _minSpeedForStopFire);
        v("_arrowSpeed", _arrowSpeed);
        v("_arrowStoppingTime", _arrowStoppingTime);
        v("_freeFlyTime", _freeFlyTime);
        v("_chain", _chain);
        v("_minDistanceForSpawnChainLink", _minDistanceForSpawnChainLink);
        v("_pullRequireVelocity", _pullRequireVelocity);
        v("_pullForceMode", _pullForceMode);
        v("_maxDistance", _maxDistance);
        v("_pullTimeDelay", _pullTimeDelay);
        v("_pullSpeed", _pullSpeed);
        v("_pullDistanceToDestroyChainLink", _pullDistanceToDestroyChainLink);
        v("_shotClip", _shotClip);
        v("_dotCheckerTime", _dotCheckerTime);
    }

protected:
    void ChangeStage(CrossbowFiringStages stage);
    bool CanCreateNextChainLink();
    void StopFire();

private:
    void Fire();
    void Pull();
    void PostStepCheck();
    void CheckArrowSpeed();
    void CancelStoppingWait();
    engine::Routine PostSteps();
    engine::Routine DelayedPull();

    engine::Ref<engine::Rigidbody> _spool;
    float _codirectionalModifier = 0;
    engine::Ref<engine::Transform> _rotator;
    engine::Ref<Arrow> _arrow;
    engine::Ref<ArrowRicochet> _arrowRicochet;
    float _minSpeedForStopFire = 1;
    float _arrowSpeed = 10;
    float _arrowStoppingTime = 0.2f;
    float _freeFlyTime = 5;
    engine::Ref<Chain> _chain;
    float _minDistanceForSpawnChainLink = 0.3f;
    float _pullRequireVelocity = -1;
    engine::ForceMode _pullForceMode = engine::ForceMode::Force;
    float _maxDistance = 99;
    float _pullTimeDelay = 0.5f;
    float _pullSpeed = 10;
    float _pullDistanceToDestroyChainLink = 0.3f;
    std::shared_ptr<engine::AudioClip> _shotClip;
    float _dotCheckerTime = 0.1f;
    float _dotCheckerTimer = 0;
    float _arrowFlyTimerToReset = 0;
    engine::Ref<engine::CharacterJoint> _connectArrowJoint;
    CrossbowFiringStages _crossbowStage = CrossbowFiringStages::Wait;
    bool _isStopped = false;
    bool _isDragged = false;

    IFSM _fsm;
    AudioManager::Track _shotTrack;
    bool _stoppingWaitRecorded = false;
    bool _postStepPending = false;
    engine::RoutineHandle _postSteps;
    engine::RoutineHandle _delayedPull;
    engine::Ref<engine::Camera> _camera;
    int _reflectedDisableToken = 0, _reflectedResetToken = 0;
};
