/*
 * Steers a physics body toward a target point and lets it grab attach places on the way. Pressing
 * and releasing set a flag; while it is set, Update turns the pointer into the target and looks
 * for something to grab, and FixedUpdate applies the force toward that target. The attacher owns
 * the attached state, and its events only switch the animator's flag.
 */
#include "game/actors/equipment/GameSceneHand.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/actors/Mite.h"
#include "game/core/utils/Utils.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "game/mechanisms/input/Interaction.h"

namespace {
/// The mite behind an attach place, when the place stands for one.
Mite* MiteOf(const AttachPlaceV2* place) {
    const engine::GameObject* owner = place ? place->Owner() : nullptr;
    return owner ? owner->GetComponent<Mite>() : nullptr;
}
}  // namespace

void GameSceneHand::Start() {
    if (engine::Rigidbody* body = _rigid.Get()) body->SetDrag(_drag);
    if (AttacherV2* attacher = _attacher.Get()) {
        // The callbacks capture this hand, so their tokens are kept for OnDestroy to remove them.
        _attachToken = attacher->OnAttachEvent.AddListener([this] { OnAttach(); });
        _deAttachToken = attacher->OnDeAttachEvent.AddListener([this] { OnDeAttach(); });
    }
    // Starting the target at the hand's own place gives a zero offset, so no force acts before the
    // first press or Move.
    _movePosition = GetTransform().Position();
    if (Interaction* sensor = _interaction.Get()) {
        _enterToken = sensor->OnCollisionEnterEvent.AddListener([](Interaction*) {});
        _exitToken = sensor->OnCollisionExitEvent.AddListener([](Interaction*) {});
    }
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(_enableCollider);
}

void GameSceneHand::OnAttach() {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("IsAttached", true);
}

void GameSceneHand::OnDeAttach() {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("IsAttached", false);
}

void GameSceneHand::TryUpClick() {
    DeAttach();
    // The target point is left as it was, so FixedUpdate goes on pushing the hand toward the last
    // one until it is within the start distance.
    _clicked = false;
}

void GameSceneHand::DeAttach() {
    if (AttacherV2* attacher = _attacher.Get()) attacher->DeAttach();
}

void GameSceneHand::SetEditor(float power, float drag) {
    _speedPower = power;
    // The drag goes straight to the body and leaves the _drag field alone, whereas the power is
    // stored and read at every physics step.
    if (engine::Rigidbody* body = _rigid.Get()) body->SetDrag(drag);
}

void GameSceneHand::ValidateInEditor() {
    if (engine::BoxCollider* trigger = _triggerCollider.Get()) trigger->SetSize({_triggerSize, _triggerSize, 1});
    if (engine::BoxCollider* sensor = _interactionCollider.Get()) sensor->SetSize({_interactSize, _interactSize, 20});
}

engine::Vector3 GameSceneHand::PointerWorld() const {
    const engine::Camera* camera = engine::Camera::Main();
    // Update adds the offset back, so without a camera the target stays put: target x 4 and offset
    // 1 give 3 here, then 4 again.
    if (!camera) return _movePosition - _moveOffset;
    engine::Vector3 screen = engine::Input::MousePosition();
    // The unprojection needs a depth. Using the hand's own keeps the resulting point at the hand's
    // distance from the camera.
    screen.z = camera->WorldToScreenPoint(GetTransform().Position()).z;
    return camera->ScreenToWorldPoint(screen);
}

void GameSceneHand::DropTornMite() {
    AttacherV2* attacher = _attacher.Get();
    if (!attacher) return;
    // Update calls this before it checks the press, so a torn mite is let go whether or not the
    // hand is held down.
    if (const Mite* mite = MiteOf(attacher->AttachPlace()); mite && mite->IsDeTouched) attacher->DeAttach();
}

void GameSceneHand::ScanForGrab() {
    AttacherV2* attacher = _attacher.Get();
    Interaction* sensor = _interaction.Get();
    if (!attacher || !sensor) return;
    for (const engine::Ref<Interaction>& contact : sensor->Interactions()) {
        const engine::GameObject* owner = contact ? contact->Owner() : nullptr;
        AttachPlaceV2* place = owner ? owner->GetComponent<AttachPlaceV2>() : nullptr;
        // Contacts without an attach place are passed over; the first one with a place settles the
        // scan.
        if (!place) continue;
        // A torn mite ends the scan for this frame, even if a usable place comes later in the
        // list.
        if (const Mite* mite = MiteOf(place); mite && mite->IsDeTouched) return;
        if (attacher->IsCanAttachPlace(place)) {
            attacher->GetTransform().SetPosition(place->GetTransform().Position());
            attacher->TryAttach(place, false);
        }
        // Reached whether or not the grab was possible, so one call tries at most one place.
        return;
    }
}

void GameSceneHand::Update() {
    DropTornMite();
    if (!_clicked) {
        if (engine::GameObject* model = _model.Get())
            model->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
        return;
    }
    // The raw pointer is kept apart from the offset target: the body chases the target, while the
    // model turns by the pointer itself.
    const engine::Vector3 pointer = PointerWorld();
    _movePosition = pointer + _moveOffset;
    // Scanning before the attached check lets a grab made in this frame turn the model at once.
    ScanForGrab();
    const AttacherV2* attacher = _attacher.Get();
    if (engine::GameObject* model = _model.Get(); model && attacher && attacher->IsAttached())
        Utils::RotateReverseZ(model->GetTransform(), pointer, 10 * engine::Time::DeltaTime());
}

void GameSceneHand::RotateAttach() {
    const AttacherV2* attacher = _attacher.Get();
    const AttachPlaceV2* place = attacher ? attacher->AttachPlace() : nullptr;
    engine::GameObject* model = _model.Get();
    if (!place || !place->AttachPoint() || !model) return;
    Utils::RotateZ(model->GetTransform(), place->AttachPoint()->Position(), 5 * engine::Time::DeltaTime());
}

void GameSceneHand::FixedUpdate() {
    engine::Rigidbody* body = _rigid.Get();
    if (!body) return;
    const engine::Vector3 offset = _movePosition - GetTransform().Position();
    // Besides stopping jitter near the target, this keeps a zero offset from being normalised.
    if (offset.Magnitude() < _dragStartDistance) return;
    // The force has the same strength at any distance. Offset (3, 4, 0) has length 5, so with
    // power 1200 the force is (720, 960, 0).
    body->AddForce(offset.Normalized() * _speedPower);
}

void GameSceneHand::OnDestroy() {
    if (AttacherV2* attacher = _attacher.Get()) {
        attacher->OnAttachEvent.RemoveListener(_attachToken);
        attacher->OnDeAttachEvent.RemoveListener(_deAttachToken);
    }
    if (Interaction* sensor = _interaction.Get()) {
        sensor->OnCollisionEnterEvent.RemoveListener(_enterToken);
        sensor->OnCollisionExitEvent.RemoveListener(_exitToken);
    }
}
