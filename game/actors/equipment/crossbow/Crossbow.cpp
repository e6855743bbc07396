/*
 * Runs a shot as a cycle of stages: Wait takes the aim, Firing drives the arrow, Lock lets arrow
 * and chain hang, and Pull reels them in before the return to Wait. `FixedUpdate` runs the action
 * of the current stage, and `PostSteps` resumes at the end of the fixed step to grow the chain and
 * judge the arrow's speed. `StopFire` ends a flight and starts the delayed pull, while
 * `ResetCrossbow` also drops whatever is still pending. `_crossbowStage` and the state machine
 * must change together, through `ChangeStage`.
 */
#include "game/actors/equipment/crossbow/Crossbow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/actors/equipment/crossbow/AimMath.h"
#include "game/actors/equipment/crossbow/Arrow.h"
#include "game/actors/equipment/crossbow/ArrowEffectAttach.h"
#include "game/actors/equipment/crossbow/ArrowRicochet.h"
#include "game/actors/equipment/crossbow/Chain.h"
#include "game/mechanisms/input/InputModuleV2.h"

namespace {
constexpr std::string_view StoppingWait = "ArrowStopping";
}  // namespace

void Crossbow::Awake() {
    // Starts full, so the direction check works from the first step; a ricochet empties it.
    _dotCheckerTimer = _dotCheckerTime;
    _fsm.AddState(CrossbowFiringStages::Wait);
    _fsm.AddState(CrossbowFiringStages::Firing, [this] { Fire(); });
    _fsm.AddState(CrossbowFiringStages::Lock);
    _fsm.AddState(CrossbowFiringStages::Pull, [this] { Pull(); });
    ChangeStage(CrossbowFiringStages::Wait);
    // The ricochet looks ahead only while the arrow flies.
    if (ArrowRicochet* ricochet = _arrowRicochet.Get()) ricochet->SetEnabled(false);
    if (Chain* chain = _chain.Get()) chain->CreateLeadingChainLink();
}

void Crossbow::Start() { _camera.Reset(engine::Camera::Main()); }

void Crossbow::OnEnable() {
    if (ArrowRicochet* ricochet = _arrowRicochet.Get()) {
        _reflectedDisableToken = ricochet->Reflected.AddListener([this] { DisableChainProjection(); });
        _reflectedResetToken = ricochet->Reflected.AddListener([this] { ResetDotTimer(); });
    }
    // The loop never ends by itself, so `OnDisable` has to stop it, or each enabling would add
    // another.
    _postSteps = StartRoutine(PostSteps());
}

void Crossbow::OnDisable() {
    if (ArrowRicochet* ricochet = _arrowRicochet.Get()) {
        ricochet->Reflected.RemoveListener(_reflectedDisableToken);
        ricochet->Reflected.RemoveListener(_reflectedResetToken);
    }
    StopRoutine(_postSteps);
}

void Crossbow::OnDestroy() {
    if (_shotTrack) _shotTrack->DestroyTrack();
}

void Crossbow::ChangeStage(CrossbowFiringStages stage) {
    _crossbowStage = stage;
    _fsm.ChangeState(stage);
}

void Crossbow::FixedUpdate() { _fsm.Run(); }

void Crossbow::EnableChainProjection() {
    if (Chain* chain = _chain.Get()) chain->ChangeChainLinksProjectionState(true);
}

void Crossbow::DisableChainProjection() {
    if (Chain* chain = _chain.Get()) chain->ChangeChainLinksProjectionState(false);
}

// ----------------------------------------------------------------------------- aiming

void Crossbow::OnMouseDown() {
    const InputModuleV2* input = InputModuleV2::CurrentInput();
    if (!input || !input->ObjectUnderPointer(&GetGameObject())) return;
    if (_crossbowStage != CrossbowFiringStages::Wait) return;
    _isDragged = true;
}

void Crossbow::OnMouseDrag() {
    if (!_isDragged || _crossbowStage != CrossbowFiringStages::Wait || !_rotator) return;
    const engine::Camera* camera = _camera.Get();
    if (!camera) camera = engine::Camera::Main();
    if (!camera) return;
    engine::Vector3 screen = engine::Input::MousePosition();
    // The z of a screen point is its depth from the camera, so the converted point lands at about
    // the rotator's depth.
    screen.z = engine::Vector3::Distance(camera->GetTransform().Position(), _rotator->Position());
    AimAt(camera->ScreenToWorldPoint(screen));
}

void Crossbow::AimAt(const engine::Vector3& world) {
    engine::Transform* rotator = _rotator.Get();
    if (!rotator) return;
    const engine::Vector3 euler = rotator->EulerAngles();
    rotator->SetEulerAngles({euler.x, euler.y, AimMath::AimAngle(world - rotator->Position())});
}

void Crossbow::OnMouseUp() {
    if (_isDragged && _crossbowStage == CrossbowFiringStages::Wait) StartFire();
    // Cleared even when no shot follows, so an old press can't fire on a later release.
    _isDragged = false;
}

// ----------------------------------------------------------------------------- the shot

void Crossbow::StartFire() {
    _isStopped = false;
    Shot.Invoke();
    OnAction.Invoke();
    if (Arrow* arrow = _arrow.Get()) {
        arrow->ActivateAttach();
        arrow->SaveStartTransform();
        arrow->Unfreeze();
    }
    if (ArrowRicochet* ricochet = _arrowRicochet.Get()) ricochet->SetEnabled(true);
    ChangeStage(CrossbowFiringStages::Firing);
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOrReplayTrack(_shotTrack, _shotClip);
}

// Two limits end the flight here: too far leads to the reel-in, too long resets at once without
// one. With 5 s and steps of 0.02 s the second comes after about 250 steps.
void Crossbow::Fire() {
    Arrow* arrow = _arrow.Get();
    if (!arrow) return;
    if (engine::Vector3::Distance(arrow->GetTransform().Position(), GetTransform().Position()) > _maxDistance) {
        StopFire();
        return;
    }
    _arrowFlyTimerToReset += engine::Time::FixedDeltaTime();
    if (_arrowFlyTimerToReset > _freeFlyTime) {
        ResetCrossbow();
        return;
    }
    arrow->MoveForward(_arrowSpeed);
    _postStepPending = true;
}

engine::Routine Crossbow::PostSteps() {
    while (true) {
        co_await engine::WaitForEndOfFixedStep();
        if (!_postStepPending) continue;
        _postStepPending = false;
        // The stage may have changed since `Fire` ran, for example by a reset, and a finished shot
        // must not grow the chain.
        if (_crossbowStage == CrossbowFiringStages::Firing) PostStepCheck();
    }
}

void Crossbow::PostStepCheck() {
    Chain* chain = _chain.Get();
    Arrow* arrow = _arrow.Get();
    if (!chain || !arrow) return;
    // Comes first because the newest link may still be the leading one, whose distance from the
    // spool is measured below.
    if (LeadingChainLink* leading = chain->GetLeadingChainLink()) leading->Follow();
    const bool ok = CanCreateNextChainLink();
    const engine::Rigidbody* arrowBody = arrow->Rigidbody();
    const float speed = arrowBody ? arrowBody->Velocity().Magnitude() : 0.0f;
    // A value of -1 turns this test off. Speed is scaled by 0.1, so a threshold of 2 stops an
    // arrow slower than 20.
    if (_pullRequireVelocity != -1 && 0.1f * speed < _pullRequireVelocity) {
        StopFire();
        return;
    }
    if (ok) {
        const ChainLink* last = chain->LastVisibleChainLink();
        const engine::Rigidbody* spool = _spool.Get();
        const engine::Rigidbody* lastBody = last ? last->Rigidbody() : nullptr;
        if (spool && lastBody && _minDistanceForSpawnChainLink > 0) {
            const float distance = AimMath::PlanarDistance(spool->Position(), lastBody->Position());
            if (distance > _minDistanceForSpawnChainLink) {
                // One link per whole spacing, so a fast arrow gets several in one step: 0.95 at a
                // spacing of 0.3 gives 3. A link that can't be made, as at full length, ends the
                // flight.
                const int count = static_cast<int>(distance / _minDistanceForSpawnChainLink);
                for (int i = 0; i < count; ++i)
                    if (!chain->TryCreateNextChainLink()) {
                        StopFire();
                        return;
                    }
            }
        }
    }
    CheckArrowSpeed();
}

// Decides whether the chain may grow by comparing the up axes of the arrow, the newest link and
// the body that link hangs on. For `_dotCheckerTime` after a ricochet the answer is yes without a
// test, since the arrow may just have turned away from the link.
bool Crossbow::CanCreateNextChainLink() {
    _dotCheckerTimer += engine::Time::FixedDeltaTime();
    if (_dotCheckerTimer < _dotCheckerTime) return true;
    const Chain* chain = _chain.Get();
    const Arrow* arrow = _arrow.Get();
    ChainLink* last = chain ? chain->LastVisibleChainLink() : nullptr;
    if (!last || !arrow) return false;
    const float m = _codirectionalModifier;
    const engine::Vector3 lastUp = last->GetTransform().Up();
    // With m = 0.5, a dot product of 0.8 gives a = 0.3 and leads to the second test, where b =
    // -0.2 still passes as b + m = 0.3. A dot product of 0.3 gives a = -0.2 and passes as a + m =
    // 0.3, while -0.1 fails.
    const float a = engine::Vector3::Dot(arrow->GetTransform().Up(), lastUp) - m;
    bool result;
    if (a > 0) {
        const engine::Rigidbody* target = last->Target();
        const float b = target ? engine::Vector3::Dot(lastUp, target->GetTransform().Up()) : 0.0f;
        result = b > 0 || b + m > 0;
    } else {
        result = a + m > 0;
    }
    // A no pins the newest link where it is; a yes frees it again in x and y.
    if (engine::Rigidbody* body = last->Rigidbody())
        body->SetConstraints(result ? engine::RigidbodyConstraints::FreezePositionZ
                                    : engine::RigidbodyConstraints::FreezePosition);
    return result;
}

// The arrow must stay slow for the whole of `_arrowStoppingTime`: the first slow step starts one
// wait, and regaining speed cancels it.
void Crossbow::CheckArrowSpeed() {
    const Arrow* arrow = _arrow.Get();
    const engine::Rigidbody* body = arrow ? arrow->Rigidbody() : nullptr;
    const float speed = body ? body->Velocity().Magnitude() : 0.0f;
    if (speed < _minSpeedForStopFire) {
        if (_stoppingWaitRecorded) return;
        _stoppingWaitRecorded = true;
        Invoke(StoppingWait, _arrowStoppingTime, [this] {
            _stoppingWaitRecorded = false;
            StopFire();
        });
    } else if (_stoppingWaitRecorded) {
        CancelStoppingWait();
    }
}

void Crossbow::CancelStoppingWait() {
    CancelInvoke(StoppingWait);
    _stoppingWaitRecorded = false;
}

// Several checks can end the same flight, so `_isStopped` lets only the first call through; a
// second would start another `DelayedPull`.
void Crossbow::StopFire() {
    CancelStoppingWait();
    if (_isStopped) return;
    _isStopped = true;
    Chain* chain = _chain.Get();
    if (chain) {
        chain->LockLastChainLink();
        chain->SetKinematic(false);
        if (LeadingChainLink* leading = chain->GetLeadingChainLink())
            if (engine::Rigidbody* body = leading->Rigidbody()) body->SetIsKinematic(false);
        chain->ActivateGravity();
    }
    if (ArrowRicochet* ricochet = _arrowRicochet.Get()) ricochet->SetEnabled(false);
    if (Arrow* arrow = _arrow.Get()) {
        arrow->MoveForward(0);
        if (engine::Rigidbody* body = arrow->Rigidbody()) {
            body->SetUseGravity(true);
            body->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ |
                                 engine::RigidbodyConstraints::FreezeRotationX |
                                 engine::RigidbodyConstraints::FreezeRotationY);
        }
        if (!_connectArrowJoint)
            _connectArrowJoint.Reset(arrow->GetGameObject().AddComponent<engine::CharacterJoint>());
        if (engine::CharacterJoint* joint = _connectArrowJoint.Get()) {
            LeadingChainLink* leading = chain ? chain->GetLeadingChainLink() : nullptr;
            // In flight the leading link was moved by `Follow`, which is not called outside
            // Firing. From here the joint ties the two together, so reeling in the chain drags the
            // arrow.
            joint->SetConnectedBody(leading ? leading->Rigidbody() : nullptr);
        }
    }
    _arrowFlyTimerToReset = 0;
    ChangeStage(CrossbowFiringStages::Lock);
    _delayedPull = StartRoutine(DelayedPull());
}

engine::Routine Crossbow::DelayedPull() {
    co_await engine::WaitForSeconds(_pullTimeDelay);
    Arrow* arrow = _arrow.Get();
    if (arrow) {
        // Only an attach effect that already holds something is left active for the way back.
        if (auto* attach = dynamic_cast<ArrowEffectAttach*>(arrow->Effect()); attach && !attach->HasAttachedObject())
            attach->Deactivate();
        if (engine::Rigidbody* body = arrow->Rigidbody()) body->SetUseGravity(false);
    }
    if (Chain* chain = _chain.Get()) chain->DisableGravitation();
    ChangeStage(CrossbowFiringStages::Pull);
    PullingStarted.Invoke();
}

// Each fixed step pulls the newest link toward the spool and removes it once near, which makes the
// link before it the next one. With 5 links, 4 removals leave the leading one, and the following
// step resets.
void Crossbow::Pull() {
    Chain* chain = _chain.Get();
    ChainLink* last = chain ? chain->LastVisibleChainLink() : nullptr;
    if (!last || chain->Count() < 2) {
        ResetCrossbow();
        return;
    }
    engine::Rigidbody* body = last->Rigidbody();
    const engine::Rigidbody* spool = _spool.Get();
    if (!body || !spool) return;
    body->SetIsKinematic(false);
    // `CanCreateNextChainLink` may have left this link's position frozen, and then the force would
    // not move it.
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ);
    const engine::Vector3 u = AimMath::Direction(spool->Position() - body->Position());
    body->AddForce({u.x * _pullSpeed, u.y * _pullSpeed, 0}, _pullForceMode);
    if (AimMath::PlanarDistance(body->Position(), spool->Position()) < _pullDistanceToDestroyChainLink)
        chain->RemoveLastChainLink();
}

void Crossbow::ResetCrossbow() {
    // Left pending, the stopping wait would call `StopFire` and the delayed pull would set Pull on
    // a crossbow already reset.
    CancelStoppingWait();
    StopRoutine(_delayedPull);
    // The arrow is untied before it is reset and before the link at the joint's other end is
    // destroyed.
    if (engine::CharacterJoint* joint = _connectArrowJoint.Get()) engine::DestroyImmediate(joint);
    _connectArrowJoint.Reset();
    _arrowFlyTimerToReset = 0;
    if (Arrow* arrow = _arrow.Get()) {
        arrow->ResetArrowSettings();
        arrow->DeactivateAttach();
    }
    if (Chain* chain = _chain.Get()) {
        chain->RemoveChain();
        // The next shot needs a leading link to hang its first common link on.
        chain->CreateLeadingChainLink();
    }
    EnableChainProjection();
    ChangeStage(CrossbowFiringStages::Wait);
    Reseted.Invoke();
}
