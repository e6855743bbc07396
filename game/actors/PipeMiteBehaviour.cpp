/*
 * Swaps a mite that starts moving through the pipes for another look. The pipe system's event
 * starts a routine that waits, puts the replacement under the attacher and hides the mite; moves
 * that carry no mite are passed over.
 */
#include "game/actors/PipeMiteBehaviour.h"

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "game/actors/Mite.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/AttacherV2.h"

void PipeMiteBehaviour::DestroyOnDisable::OnDisable() { engine::Destroy(&GetGameObject()); }

void PipeMiteBehaviour::Start() {
    PipeSystem* system = _pipeSystem.Get();
    if (!system) return;
    // Held by Ref, since the listener stays subscribed and may be called after this object is
    // gone.
    system->OnStartMoveObjectEvent.AddListener([self = engine::Ref<PipeMiteBehaviour>(this)](PipeSystem::Attach* j) {
        if (self) self->OnStartMoveObjectEvent(j);
    });
}

void PipeMiteBehaviour::OnStartMoveObjectEvent(PipeSystem::Attach* obj) {
    if (!obj || !obj->Passenger<Mite>()) return;
    StartRoutine(Replace(engine::Ref<AttacherV2>(obj->Attacher())));
}

engine::Routine PipeMiteBehaviour::Replace(engine::Ref<AttacherV2> attacher) {
    co_await engine::WaitForSeconds(_timeDisapear);
    AttacherV2* carrier = attacher.Get();
    AttachPlaceV2* held = carrier ? carrier->AttachPlace() : nullptr;
    // The attacher may have gone or let go during the wait; then nothing is swapped.
    if (!held) co_return;
    if (_replacePrefab.IsSet() && engine::Assets::Exists(_replacePrefab.Path)) {
        engine::Transform& at = carrier->GetTransform();
        if (engine::GameObject* look = engine::Instantiate(_replacePrefab.Path, at.Position(), at.Rotation(), &at))
            look->AddComponent<DestroyOnDisable>();
    }
    engine::GameObject* owner = held->Owner() ? held->Owner() : &held->GetGameObject();
    if (Mite* mite = owner->GetComponentInParent<Mite>()) mite->Show(false);
}
