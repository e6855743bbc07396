/*
 * Drives a fish through a replaceable movement object and a few flags. Entering water or catching
 * prey installs a patrol, and SetTarget installs a chase once the cooldown has run out.
 * FixedUpdate lets that movement act while the fish is in water, not stopped and not held; a held
 * fish turns towards its travel instead. Attack stops the swimming and lunges, and CatchPrey
 * starts a timed bite that shakes the pivot and changes the mass. Routines and tweens carry the
 * bobbing, blending and shaking across frames.
 */
#include "game/actors/fish/Fish.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "game/actors/fish/FishEye.h"
#include "game/actors/fish/FishPatrolPoints.h"
#include "game/actors/fish/Water.h"
#include "game/core/audio/AudioManager.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/AttacherV2.h"

using engine::Vector3;

namespace {

float Now() { return engine::Time::GameTime(); }

}  // namespace

void Fish::Awake() {
    CanAttack = true;
    if (_settings)
        if (const FishSettings::FishModel* model = _settings->GetModel(_type))
            for (const auto& render : _render)
                if (render) render->SetSharedMaterial(model->Material());
    if (engine::Rigidbody* body = Body()) {
        body->SetUseGravity(!_gravityDisableOnStart);
        // Added to the existing constraints, so position locks already on the body survive.
        body->SetConstraints(body->Constraints() | engine::RigidbodyConstraints::FreezeRotation);
        // Kept so that CatchPrey can undo an earlier mass change.
        _originalMass = body->Mass();
        // Both start at the body's place, so the first step does not see a jump from the origin.
        _prevPosition = _lastPosition = body->Position();
    }
    if (AttachPlaceV2* place = _attachPlace.Get()) {
        // Whatever holds the fish carries it without gravity pulling against it. The listeners
        // capture this, hence their removal in OnDestroy.
        _attachToken = place->OnAttachEvent.AddListener([this] {
            if (engine::Rigidbody* body = Body()) body->SetUseGravity(false);
        });
        _deAttachToken = place->OnDeAttachEvent.AddListener([this] {
            if (engine::Rigidbody* body = Body()) body->SetUseGravity(true);
        });
    }
}

void Fish::OnDestroy() {
    if (AttachPlaceV2* place = _attachPlace.Get()) {
        place->OnAttachEvent.RemoveListener(_attachToken);
        place->OnDeAttachEvent.RemoveListener(_deAttachToken);
    }
    if (Water* water = _water.Get()) water->RemoveFish(this);
    // The manager may already be gone during teardown, so its existence is checked before asking
    // for the instance.
    if (_biteTrack && Manager<AudioManager>::IsExist()) Manager<AudioManager>::Instance()->RemoveTrack(_biteTrack);
}

// The type of the movement object is the chase state itself; there is no separate flag to keep in
// step.
bool Fish::IsChasing() const { return dynamic_cast<const FishAggressiveMovement*>(_fishMovement.get()) != nullptr; }
bool Fish::IsHeld() const { return _attachPlace && !_attachPlace->AttachList.empty(); }
bool Fish::MouthHolds() const { return _attacher && _attacher->IsAttached(); }

void Fish::Patrol() {
    _fishMovement = std::make_unique<FishPassiveMovement>(_settings, Body(), _fishPatrolPoints.Get());
    // LateUpdate passes this to the animator as its speed: half for a patrol, 1 for a chase.
    _speedMultiplier = 0.5f;
}

void Fish::SetWater(Water* water) {
    // Coming in from dry ground allows a new lunge; moving straight from one water to another does
    // not. It must be tested before _water is overwritten.
    if (water && !_water) _jumped = false;
    if (water == _water.Get()) return;
    // The splash belongs to entering from outside, so a direct change between waters is silent.
    if (Water* old = _water.Get()) old->RemoveFish(this);
    else if (water)
        if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("water_splash");
    _water = water;
    engine::Rigidbody* body = Body();
    // On leaving, the model is levelled and gravity returns. The movement object is left alone;
    // FixedUpdate turns a chase into a patrol later.
    if (!water) {
        StopRoutine(_bob);
        if (_model) _model->GetTransform().SetLocalPosition(Vector3::Zero());
        if (body) body->SetUseGravity(true);
        return;
    }
    Invoke("EnableAttachPlace", 1.0f, [this] {
        if (AttachPlaceV2* place = _attachPlace.Get()) place->SetEnable(true, true);
    });
    _attachCoolDown = Now() + 2;
    water->AddFish(this);
    _isStop = false;
    if (body) body->SetUseGravity(false);
    _fishPatrolPoints = water->PatrolPoints();
    Patrol();
    // A target is kept while the mouth still holds something.
    if (!MouthHolds()) _target = nullptr;
    // The first entry never bobs, which covers a fish that starts out in water.
    if (!_firstWater) {
        _firstWater = true;
    } else if (!MouthHolds()) {
        StopRoutine(_bob);
        // FixedUpdate zeroes the dry time on its next step, so here it still tells how long the
        // fish was out. Brief exits of up to 0.2 seconds cause no bobbing.
        if (_timeOutWater > 0.2f) _bob = StartRoutine(Bob());
    }
}

engine::Routine Fish::Bob() {
    co_await engine::WaitForSeconds(0.2f);
    float size = 0;
    auto place = [this](float height) {
        // The absolute sine keeps the offset at or above the rest height.
        if (_model) _model->GetTransform().SetLocalPosition({0, std::fabs(std::sin(Now())) * height, 0});
    };
    do {
        place(size);
        // The clamp lands exactly on 0.5, and later on 0, which is what ends the two loops. At 3
        // per second each takes about 0.17 seconds.
        size = engine::Mathf::Clamp(size + 3 * engine::Time::DeltaTime(), 0.0f, 0.5f);
        co_await engine::NextFrame();
    } while (size < 0.5f);
    do {
        place(size);
        size = engine::Mathf::Clamp(size - 3 * engine::Time::DeltaTime(), 0.0f, 0.5f);
        co_await engine::NextFrame();
    } while (size > 0);
    place(0);
}

void Fish::SetTarget(engine::Transform* target) {
    // Entering water at 10 sets the cooldown to 12: a target offered at 11.5 is ignored, one at 12
    // is taken.
    if (_attachCoolDown > Now()) return;
    // A fish on dry ground can take a target just while it is held.
    if (!_water && !IsHeld()) return;
    _target = target;
    _fishMovement = std::make_unique<FishAggressiveMovement>(_settings, Body(), target);
    _speedMultiplier = 1;
}

void Fish::FixedUpdate() {
    engine::Rigidbody* body = Body();
    if (!body) return;
    const float step = engine::Time::FixedDeltaTime();
    _timeOutWater = _water ? 0.0f : _timeOutWater + step;
    const Vector3 position = body->Position();
    // Taken from the actual displacement since the last physics step, so the old position must be
    // read before it is replaced.
    _direction = (position - _prevPosition).Normalized();
    _prevPosition = position;

    // Out of water with something in the mouth, the torque about z changes sign each time the
    // timer runs out, which makes the fish thrash from side to side.
    if (MouthHolds() && !_water && Now() > _waveCoolDown) {
        _waveDirection = -_waveDirection;
        _waveCoolDown = Now() + _catchWaveTimer;
        body->AddTorque({0, 0, _catchWaveSpeed * static_cast<float>(_waveDirection)});
    }
    const bool held = IsHeld();
    if (!_isStop && _water && !held) {
        if (_fishMovement) _fishMovement->Move();
        return;
    }
    // Returning here also spares a held fish the check below, so it keeps its chase out of water.
    if (held) {
        TurnToTravel();
        return;
    }
    if (!_water && IsChasing()) {
        Patrol();
        // Keeps SetTarget from restarting the chase for three seconds.
        _attachCoolDown = Now() + 3;
    }
}

void Fish::TurnToTravel() {
    engine::Transform& self = GetTransform();
    const Vector3 position = self.Position();
    // The reference position is not moved on this exit, so slow travel adds up until it passes
    // 0.2.
    if (Vector3::Distance(position, _lastPosition) <= 0.2f) return;
    const Vector3 back = _lastPosition - position;
    // The vector points backwards, and taking off 180 turns it to the heading. Moving right gives
    // 180 - 180 = 0; moving up gives -90 - 180 = -270, the same as 90.
    const float angle = std::atan2(back.y, back.x) * engine::Mathf::Rad2Deg - 180;
    self.SetRotation(engine::Quaternion::Slerp(self.Rotation(),
                                               engine::Quaternion::AngleAxis(angle, Vector3::Forward()),
                                               engine::Time::FixedDeltaTime() * 20));
    _lastPosition = position;
}

void Fish::LateUpdate() {
    if (_animator) _animator->SetFloat("Speed", _speedMultiplier);
    for (const auto& render : _render)
        if (render) render->SetBlendShapeWeight(0, _blend);
}

void Fish::BlendTo(float weight) {
    // Two running routines would pull the weight in different directions.
    StopRoutine(_blendRoutine);
    _blendRoutine = StartRoutine(BlendRoutine(weight));
}

engine::Routine Fish::BlendRoutine(float weight) {
    for (;;) {
        const float step = 300 * engine::Time::DeltaTime();
        // Within one step the weight is set exactly, otherwise it would swing around the goal. At
        // 300 per second, going from 0 to 100 takes a third of a second.
        if (std::fabs(weight - _blend) <= step) {
            _blend = weight;
            co_return;
        }
        _blend += weight > _blend ? step : -step;
        co_await engine::NextFrame();
    }
}

void Fish::Attack() {
    engine::Transform* target = _target.Get();
    engine::Rigidbody* body = Body();
    // Once prey is caught, further attacks do nothing.
    if (_isPrayCatch || !target || !CanAttack || !body) return;
    if (AttachPlaceV2* place = _attachPlace.Get()) {
        // The fish frees itself from its holders first, then closes the place so that it is not
        // taken again during the lunge.
        place->DeAttachAll();
        place->SetEnable(false, false);
    }
    if (_fishMovement) _fishMovement->Rotate(*target);
    else FishAggressiveMovement(_settings, body, target).Rotate(*target);
    // Keeps FixedUpdate from steering during the lunge.
    _isStop = true;
    if (!_jumped) {
        _jumped = true;
        // Normalizing makes the impulse depend on the jump power and not on the distance. It is
        // given once until the fish enters water from outside again.
        body->AddForce((target->Position() - body->Position()).Normalized() * _jumpPower, engine::ForceMode::Impulse);
    }
    if (_animator) _animator->Play("Catch");
}

void Fish::CatchPrey() {
    engine::Rigidbody* body = Body();
    _isPrayCatch = true;
    _isStop = true;
    if (body) {
        body->SetUseGravity(true);
        Vector3 velocity = body->Velocity();
        // Sideways speed is kept, while the fall begins from rest.
        velocity.y = 0;
        body->SetVelocity(velocity);
    }
    Patrol();
    // Comes before the bite routine, whose mass tween starts from the body's current mass.
    if (body) body->SetMass(_originalMass);
    if (AudioManager* audio = Manager<AudioManager>::Instance())
        audio->PlayOneShotRandom({"pg_fish_bite_1", "pg_fish_bite_2"});
    StopRoutine(_bite);
    _bite = StartRoutine(BiteRoutine());
}

engine::Routine Fish::BiteRoutine() {
    AudioManager* audio = Manager<AudioManager>::Instance();
    // A looping track from an earlier bite is reused unless it has been destroyed.
    if (audio && (!_biteTrack || _biteTrack->IsDestroyed())) _biteTrack = audio->PlayTrack("pg_fish_slapping", true);
    const float sign = engine::Random::Range(0, 100) <= 50 ? -1.0f : 1.0f;
    engine::Ref<engine::Rigidbody> body = _rigidbody;
    // The tween's callbacks capture the body reference by value and test it, so they do not depend
    // on the fish still being there.
    if (body)
        _massTween = engine::Tweens::To([body] { return body ? body->Mass() : 0.0f; },
                                        [body](float mass) {
                                            if (body) body->SetMass(mass);
                                        },
                                        _massAfterCatch, 2)
                         .SetTarget(this);
    co_await Shake(2, 0.25f, 0.12f, sign);
    // The shake and the tween both last two seconds; killing the tween first means it cannot
    // overwrite the final mass set below.
    _massTween.Kill();
    if (body) {
        body->SetMass(_massAfterCatch);
        // The level plane's position locks stay; the turns are frozen on top of them.
        body->SetConstraints(body->Constraints() | engine::RigidbodyConstraints::FreezeRotation);
    }
    co_await Shake(1, 0.5f, 0.25f, sign);
    if (_biteTrack && Manager<AudioManager>::IsExist()) Manager<AudioManager>::Instance()->StopTrack(_biteTrack);
}

engine::Routine Fish::Shake(float seconds, float shakeOut, float shakeBack, float sign) {
    for (float remaining = seconds; remaining > 0;) {
        remaining -= engine::Time::DeltaTime();
        if (engine::Rigidbody* body = Body())
            body->SetAngularVelocity(Vector3::ClampMagnitude(body->AngularVelocity(), 3));
        // A new swing waits until both halves of the last are over. At 0.25 out and 0.12 back a
        // swing takes 0.37 seconds, so about five fit into two seconds.
        if (!_shakeOut && !_shakeBack) StartShake(shakeOut, shakeBack, sign);
        co_await engine::NextFrame();
    }
}

void Fish::StartShake(float shakeOut, float shakeBack, float sign) {
    engine::GameObject* pivot = _bitePivot.Get();
    if (!pivot) return;
    // The tilt about x and y is random per swing, while z keeps to the side chosen for the whole
    // bite.
    const Vector3 turn(static_cast<float>(engine::Random::Range(-140, 140)),
                       static_cast<float>(engine::Random::Range(-140, 140)), 140 * sign);
    engine::Ref<engine::GameObject> ref = pivot;
    _shakeOut = engine::Tweens::LocalRotate(pivot->GetTransform(), turn, shakeOut)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([this, ref, shakeBack] {
                        // The pivot may have been destroyed while the outward turn ran. Starting
                        // the return here leaves no gap in which Shake would see both halves idle.
                        if (ref)
                            _shakeBack = engine::Tweens::LocalRotate(ref->GetTransform(), Vector3::Zero(), shakeBack)
                                             .SetEase(engine::Ease::Linear);
                    });
}

void Fish::Stop() {
    // TurnToTravel then measures from the stopping place and not from some older position.
    _lastPosition = GetTransform().Position();
    _isStop = true;
    if (engine::Rigidbody* body = Body()) body->SetVelocity(Vector3::Zero());
}

void Fish::Resume() {
    _isStop = false;
    // Gives the fish half a second before it can take a target again.
    _attachCoolDown = Now() + 0.5f;
}

void Fish::RotateModel(const Vector3& euler) {
    if (_model) _model->GetTransform().SetLocalEulerAngles(euler);
}

void Fish::Push(const Vector3& force) {
    // An impulse adds to the present velocity, and a heavier body gains less from it.
    if (engine::Rigidbody* body = Body()) body->AddForce(force, engine::ForceMode::Impulse);
}

void Fish::AddForce(const Vector3& velocity) {
    // Replaces the velocity outright, so earlier motion is lost and the mass plays no part.
    if (engine::Rigidbody* body = Body()) body->SetVelocity(velocity);
}

void Fish::FallowEye(engine::Transform* target) {
    if (_eye) _eye->Fallow(target);
}

void Fish::StopEyeFallow() {
    if (_eye) _eye->StopFallow();
}

bool Fish::IsMinDistanceToTarget() const {
    // Answers false without a movement or a target; otherwise the current movement object decides.
    return _fishMovement && _target && _fishMovement->IsMinDistanceToTarget(*_target);
}

bool Fish::IsMinRotateToTarget() const {
    return _fishMovement && _target && _fishMovement->IsMinRotateToTarget(*_target);
}
