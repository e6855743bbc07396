/*
 * Connects claws, hooks and attach spheres to their attachers and drag handlers. On start, a claw
 * or hook hands its pull strength to the handler and adds a sound listener to the attach event;
 * the token it keeps is what OnDestroy needs to remove that listener. EnableDrag switches the
 * handler and the claw's material together, so look and behaviour agree. Editor validation fills
 * empty references first and then writes the authored settings to the body.
 */
#include "game/mechanisms/input/GameSceneCatcher.h"

#include "game/core/Manager.h"
#include "game/core/audio/AudioManager.h"

namespace {

/// Sets the pull and plays `sound` on every latch; the listener's token is returned.
int SetUpAttacher(AttacherV2* attacher, DragHandlerV2* drag, float movePower, const char* sound) {
    // The pull is set only along with an attacher; without one the handler keeps its move power
    // and the token is 0.
    if (!attacher) return 0;
    if (drag) drag->SetMovePower(movePower);
    return attacher->OnAttachEvent.AddListener([sound] {
        if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot(sound);
    });
}

// Searches before adding, so repeated validation does not stack up components.
template <class T>
T* OwnOrAdded(engine::GameObject& object) {
    T* component = object.GetComponent<T>();
    return component ? component : object.AddComponent<T>();
}

}  // namespace

void CatcherBodySettings::Apply(engine::Rigidbody& body) const {
    using engine::RigidbodyConstraints;
    body.SetUseGravity(UseGravity);
    // Both position locks are cleared before the chosen ones are set, so switching a lock off
    // really releases it. A body frozen in x and in z rotation, with only LockY set, ends up
    // frozen in y and z rotation.
    RigidbodyConstraints constraints =
        body.Constraints() & ~(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionY);
    if (LockX) constraints = constraints | RigidbodyConstraints::FreezePositionX;
    if (LockY) constraints = constraints | RigidbodyConstraints::FreezePositionY;
    body.SetConstraints(constraints);
}

void GameSceneCatcher::Awake() {
    // An EnableDrag call made before Awake wins over this default. Without a handler the claw
    // counts as not draggable and shows `_noDragMat`.
    if (!_enableSet) EnableDrag(_dragHandler && _dragHandler->GetGameObject().ActiveSelf());
}

void GameSceneCatcher::Start() {
    if (AttacherV2* attacher = _attacher.Get())
        _attachToken = SetUpAttacher(attacher, _dragHandler.Get(), _movePower, "pg_claw_latch");
}

void GameSceneCatcher::OnDestroy() {
    if (AttacherV2* attacher = _attacher.Get()) attacher->OnAttachEvent.RemoveListener(_attachToken);
}

void GameSceneCatcher::ValidateInEditor() {
    if (!_attacher) _attacher.Reset(OwnOrAdded<AttacherV2>(GetGameObject()));
    if (!_rigid) _rigid.Reset(OwnOrAdded<engine::Rigidbody>(GetGameObject()));
    if (engine::Rigidbody* body = _rigid.Get()) _body.Apply(*body);
}

void GameSceneCatcher::EnableDrag(bool enable) {
    _enableSet = true;
    if (DragHandlerV2* drag = _dragHandler.Get()) drag->SetEnable(enable);
    if (engine::MeshRenderer* render = _render.Get()) render->SetSharedMaterial(enable ? _dragMat : _noDragMat);
}

void GameSceneCatcher::SetExtraMultiplyMovePower(float power) {
    if (DragHandlerV2* drag = _dragHandler.Get()) drag->SetExtraMultiplyMovePower(power);
}

void GameSceneHook::Start() {
    if (AttacherV2* attacher = _attacher.Get())
        _attachToken = SetUpAttacher(attacher, _dragHandler.Get(), _movePower, "pg_hook_pickup");
}

void GameSceneHook::OnDestroy() {
    if (AttacherV2* attacher = _attacher.Get()) attacher->OnAttachEvent.RemoveListener(_attachToken);
}

void GameSceneHook::ValidateInEditor() {
    if (!_attacher) _attacher.Reset(OwnOrAdded<AttacherV2>(GetGameObject()));
    if (!_rigid) _rigid.Reset(OwnOrAdded<engine::Rigidbody>(GetGameObject()));
    if (engine::Rigidbody* body = _rigid.Get()) _body.Apply(*body);
}

void GameSceneHook::SetExtraMultiplyMovePower(float power) {
    if (DragHandlerV2* drag = _dragHandler.Get()) drag->SetExtraMultiplyMovePower(power);
}

void GameSceneAttachSphere::Start() {
    if (DragHandlerV2* drag = _drag.Get()) {
        drag->IsEnable = _noDrag;
        // Ends a drag that was already running when the sphere starts out disabled.
        if (!drag->IsEnable && drag->IsDrag) drag->DragEnd();
    }
}
