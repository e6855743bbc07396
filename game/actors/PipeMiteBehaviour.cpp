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
    system->OnStartMoveObjectEvent.AddListener([self = engine::Ref<PipeMiteBehaviour>(this)](PipeSystem::Attach* j) {
        if (self) self->OnStartMoveObjectEvent(j);
    });
}

void PipeMiteBehaviour::OnStartMoveObjectEvent(PipeSystem::Attach* obj) {
    if (!obj || !obj->Passenger<Mite>() || !_pipeSystem) return;
    for (const std::shared_ptr<PipeSystem::Attach>& record : _pipeSystem->Catched())
        if (record.get() == obj) {
            StartRoutine(Replace(record));
            return;
        }
}

engine::Routine PipeMiteBehaviour::Replace(std::weak_ptr<PipeSystem::Attach> carry) {
    co_await engine::WaitForSeconds(_timeDisapear);
    // The carry itself must still run: its pooled attacher may hold something else by now.
    const std::shared_ptr<PipeSystem::Attach> record = carry.lock();
    if (!record || record->IsDestroyed()) co_return;
    AttacherV2* carrier = record->Attacher();
    AttachPlaceV2* held = carrier ? carrier->AttachPlace() : nullptr;
    if (!held || held != record->AttachPlace()) co_return;
    if (_replacePrefab.IsSet() && engine::Assets::Exists(_replacePrefab.Path)) {
        engine::Transform& at = carrier->GetTransform();
        if (engine::GameObject* look = engine::Instantiate(_replacePrefab.Path, at.Position(), at.Rotation(), &at))
            look->AddComponent<DestroyOnDisable>();
    }
    engine::GameObject* owner = held->Owner() ? held->Owner() : &held->GetGameObject();
    if (Mite* mite = owner->GetComponentInParent<Mite>()) mite->Show(false);
}
