/*
 * Watches how far a spring-held plug has been pulled and launches it once. Awake stores the start
 * position and limits the body to sliding along one axis; Update compares the distance with the
 * limit and calls Release. Release asks LaunchDirection for the velocity, which also shuts down
 * the handle in use, then frees the body and notifies listeners. _released ends the polling and
 * blocks a second launch.
 */
#include "game/mechanisms/Stopper.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/audio/AudioManager.h"
#include "game/mechanisms/input/AttacherV2.h"

namespace {

constexpr float AttachedDrag = 3;

}  // namespace

void Stopper::Awake() {
    using engine::RigidbodyConstraints;
    _startPosition = GetTransform().Position();
    if (engine::Rigidbody* body = _rigid.Get()) {
        body->SetDrag(_drag);
        const RigidbodyConstraints slide =
            _horizontal ? RigidbodyConstraints::FreezePositionY : RigidbodyConstraints::FreezePositionX;
        // With rotation, z and one of x or y frozen, the plug can slide only along the remaining
        // axis until Release lifts the constraints.
        body->SetConstraints(slide | RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation);
    }
    if (engine::SpringJoint* spring = _joint.Get()) spring->SetSpring(_resistance);
}

void Stopper::OnAttach() {
    if (engine::Rigidbody* body = _rigid.Get()) body->SetDrag(_drag);
}

void Stopper::OnDeAttach() {
    if (engine::Rigidbody* body = _rigid.Get()) body->SetDrag(AttachedDrag);
}

void Stopper::Update() {
    if (_released) return;
    // The comparison is strict: with a limit of 1, a plug exactly 1 away stays in.
    if ((GetTransform().Position() - _startPosition).Magnitude() > _outDistance) Release();
}

// Returns the launch velocity and disables the handle, so it is not a plain query. A missing
// handle gives zero, and the plug then just drops under gravity.
engine::Vector3 Stopper::LaunchDirection() {
    if (_controlType == ControlType::Mouse) {
        DragHandlerV2* handle = _mouseDragger.Get();
        if (!handle) return {};
        // Taken before the handle is switched off and its drag ended.
        const engine::Vector3 direction = handle->DragDirection * _releasePower;
        handle->IsEnable = false;
        if (handle->IsDrag) handle->DragEnd();
        return direction;
    }
    AttachPlaceV2* handle = _attachDragger.Get();
    if (!handle) return {};
    engine::Transform* from = &handle->GetTransform();
    // The pull is measured from the first attacher if there is one, else from the handle itself,
    // and before DeAttachAll lets the attacher go.
    if (!handle->AttachList.empty())
        if (AttacherV2* attacher = handle->AttachList.front().Attacher.Get()) from = &attacher->GetTransform();
    const engine::Vector3 away = from->Position() - _startPosition;
    const float distance = away.Magnitude();
    handle->DeAttachAll();
    handle->SetEnable(false, false);
    if (engine::Rigidbody* body = handle->GetComponent<engine::Rigidbody>())
        body->SetConstraints(engine::RigidbodyConstraints::None);
    // An offset of (3, 4, 0) has length 5 and gives (6, 8, 0) at power 10. The threshold avoids
    // dividing by a length near zero.
    return distance > 0.00001f ? away / distance * _releasePower : engine::Vector3{};
}

void Stopper::Release() {
    if (_released) return;
    if (AudioManager* audio = Manager<AudioManager>::Instance())
        audio->PlayOneShotRandom({"pg_plug_pop1", "pg_plug_pop2"});
    std::vector<engine::Collider*> colliders;
    GetGameObject().GetComponentsInChildren(colliders, true);
    for (engine::Collider* collider : colliders) collider->SetEnabled(false);
    const engine::Vector3 launch = LaunchDirection();
    _released = true;
    engine::Rigidbody* body = _rigid.Get();
    // The slide constraints must go first, or they would block the launch velocity and the spin
    // set below.
    if (body) body->SetConstraints(engine::RigidbodyConstraints::None);
    if (engine::GameObject* effect = _particle.Get()) effect->SetActive(true);
    if (engine::SpringJoint* spring = _joint.Get()) engine::Destroy(spring);
    OnAction.Invoke();
    if (body) {
        body->SetUseGravity(true);
        body->SetVelocity(launch);
        const auto spin = [] { return static_cast<float>(engine::Random::Range(-180, 180)); };
        const float i = spin(), j = spin(), k = spin();
        // The spin grows with the launch power: a draw of 90 becomes 900 at power 10.
        body->SetAngularVelocity(engine::Vector3{i, j, k} * _releasePower);
    }
    if (Executor* sender = _executor.Get()) sender->Execute();
}
