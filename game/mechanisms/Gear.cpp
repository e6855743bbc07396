/*
 * Turns a gear's body on each physics step while the gear is rotatable and not being dragged.
 * ChangeRotationState sets the Rotatable flag and dragging sets _rotationIsActive; FixedUpdate
 * needs both. Awake, Run and Stop choose between the normal and the slow speeds it applies. Start
 * registers the gear with GearManager, and OnDestroy must take it out again.
 */
#include "game/mechanisms/Gear.h"

#include "engine/assets/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/mechanisms/GearManager.h"

namespace {

using engine::RigidbodyConstraints;

// While dragged, a gear may move in x and y and turn about z.
constexpr RigidbodyConstraints PlaneOnly = RigidbodyConstraints::FreezePositionZ |
                                           RigidbodyConstraints::FreezeRotationX |
                                           RigidbodyConstraints::FreezeRotationY;
// At rest it stays in place and can only turn about z.
constexpr RigidbodyConstraints TurnOnly = RigidbodyConstraints::FreezePosition | RigidbodyConstraints::FreezeRotationX |
                                          RigidbodyConstraints::FreezeRotationY;

}  // namespace

void Gear::Awake() { TakeSettings(false); }

void Gear::TakeSettings(bool slow) {
    const auto& settings = _mechanismSettings.Get();
    // Without settings the speeds keep their previous values.
    if (!settings) return;
    _currentRotationVelocity = slow ? settings->SlowMotionRotationVelocity() : settings->RotationVelocity();
    _currentMaxAngularVelocity = slow ? settings->MaxSlowMotionAngularVelocity() : settings->MaxAngularVelocity();
}

void Gear::Start() {
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        // Centres the mass on the body's origin, so the gear turns evenly about it.
        body->SetCenterOfMass({});
    }
    IsSpinning = HasFlag(_gearType, GearType::Rotatable) && _rotationIsActive;
    GearManager::AddGear(this);
}

void Gear::OnDestroy() { GearManager::RemoveGear(this); }

void Gear::FixedUpdate() {
    engine::Rigidbody* body = _rigidbody.Get();
    if (!HasFlag(_gearType, GearType::Rotatable) || !_rotationIsActive) {
        IsSpinning = false;
        return;
    }
    IsSpinning = true;
    if (!body) return;
    const auto& settings = _mechanismSettings.Get();
    const engine::ForceMode mode = settings ? settings->ForceMode() : engine::ForceMode::Force;
    body->AddTorque(_currentRotationVelocity * (_rotationMultiplier * engine::Time::DeltaTime()), mode);
    // Overwrites the velocity at each step, so resistance from neighbouring gears cannot slow this
    // one for long. A multiplier of -1 reverses the turn.
    body->SetAngularVelocity(_currentMaxAngularVelocity * _rotationMultiplier);
}

void Gear::ChangeRotationState(bool state) {
    const bool rotatable = HasFlag(_gearType, GearType::Rotatable);
    if (state) {
        // A repeated state returns early, so the shared sound is started or stopped only on a real
        // change.
        if (rotatable) return;
        IsSpinning = true;
        GearManager::PlaySound();
        _gearType = _gearType | GearType::Rotatable;
        return;
    }
    if (!rotatable) return;
    IsSpinning = false;
    _gearType = _gearType & ~GearType::Rotatable;
    if (engine::Rigidbody* body = _rigidbody.Get()) body->SetAngularVelocity({});
    GearManager::StopSound();
}

void Gear::SetRotationSettings(bool isClockwiseRotation) {
    _isClockwiseRotation = isClockwiseRotation;
    _rotationMultiplier = isClockwiseRotation ? -1.0f : 1.0f;
}

void Gear::SetExecutable(ExecutableBool* onOff, ExecutableBool* direction) {
    // A missing signal is only logged; the other one is still subscribed.
    if (!onOff || !direction) engine::Log::Error("FATAL:" + engine::Scenes::ActiveScene().Name);
    if (onOff) onOff->Subscribe(*this, &Gear::ChangeRotationState);
    if (direction) direction->Subscribe(*this, &Gear::SetRotationSettings);
}

bool Gear::TryStartDrag() {
    if (!HasFlag(_gearType, GearType::Draggable)) return false;
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetConstraints(PlaneOnly);
        body->SetAngularVelocity({});
        body->SetDrag(_dragData.DragableDynamicMomentDrag());
        body->SetAngularDrag(_dragData.DragableDynamicMomentAngularDrag());
        body->SetUseGravity(false);
    }
    // Keeps FixedUpdate from driving the gear until TryEndDrag sets it again.
    _rotationIsActive = false;
    StartDrag();
    return true;
}

void Gear::TryEndDrag() {
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetConstraints(TurnOnly);
        body->SetDrag(_dragData.DragableStaticMomentDrag());
        body->SetAngularDrag(_dragData.DragableStaticMomentAngularDrag());
        body->SetUseGravity(true);
        // A rotatable gear keeps its velocity, since FixedUpdate takes over again; any other must
        // not spin on after release.
        if (!HasFlag(_gearType, GearType::Rotatable)) body->SetAngularVelocity({});
    }
    _rotationIsActive = true;
    EndDrag();
}

void Gear::Run() {
    Mechanism::Run();
    TakeSettings(false);
}

// A rotatable gear never reaches Mechanism::Stop; it only changes to the slow speeds, which Run
// later replaces with the normal ones.
void Gear::Stop() {
    if (!HasFlag(_gearType, GearType::Rotatable)) {
        Mechanism::Stop();
        return;
    }
    TakeSettings(true);
}
