/*
 * Handles fish that ride through a pipe system. Start subscribes to the system's start and end
 * events; between the two, a fish sits in _fishList and LateUpdate keeps its model turned to
 * PipeLook. At the end it gets its attack and upright model back, and a short routine pushes it
 * out.
 */
#include "game/actors/fish/PipeFishBehaviour.h"

#include <algorithm>

#include "game/actors/fish/Fish.h"
#include "game/core/audio/AudioManager.h"

namespace {

const engine::Vector3 PipeLook{-90, 0, 0};

}  // namespace

void PipeFishBehaviour::Start() {
    _fishList.clear();
    PipeSystem* system = _pipeSystem.Get();
    if (!system) return;
    const engine::Ref<PipeFishBehaviour> self(this);
    // The listener holds a Ref rather than a bare this, so an event after this behaviour is gone
    // does nothing.
    system->OnStartMoveObjectEvent.AddListener([self](PipeSystem::Attach* j) {
        if (self) self->OnStartMoveObjectEvent(j);
    });
    system->OnEndMoveObjectEvent.AddListener([self](PipeSystem::Attach* j) {
        if (self) self->OnEndMoveObjectEvent(j);
    });
}

void PipeFishBehaviour::OnStartMoveObjectEvent(PipeSystem::Attach* obj) {
    Fish* fish = obj ? obj->Passenger<Fish>() : nullptr;
    if (!fish) return;
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("pg_fish_sucked");
    fish->BlendTo(100);
    // A fish that starts again before it has ended is listed once.
    if (std::none_of(_fishList.begin(), _fishList.end(), [&](const engine::Ref<Fish>& f) { return f.Get() == fish; }))
        _fishList.emplace_back(fish);
    fish->EnableAttack(false);
    obj->SetSpeed(_maxSpeedInPipe);
    obj->SetMaxSpeed();
}

void PipeFishBehaviour::LateUpdate() {
    for (const engine::Ref<Fish>& fish : _fishList)
        if (Fish* inPipe = fish.Get()) inPipe->RotateModel(PipeLook);
}

void PipeFishBehaviour::OnEndMoveObjectEvent(PipeSystem::Attach* j) {
    Fish* fish = j ? j->Passenger<Fish>() : nullptr;
    if (!fish) return;
    fish->EnableAttack(true);
    fish->BlendTo(0);
    // The fish leaves the list before its model is reset, or LateUpdate would turn it back.
    // Entries whose fish is gone are dropped too.
    std::erase_if(_fishList, [&](const engine::Ref<Fish>& f) { return !f || f.Get() == fish; });
    fish->RotateModel({0, 0, 0});
    // The force is worked out now, so the routine does not need j after its delay.
    StartRoutine(PushOut(engine::Ref<Fish>(fish), j->GetMoveDirection() * _pushPower));
}

engine::Routine PipeFishBehaviour::PushOut(engine::Ref<Fish> fish, engine::Vector3 force) {
    co_await engine::WaitForSeconds(PushDelay);
    // The fish may have been destroyed during the wait, so the Ref is read again.
    if (Fish* out = fish.Get()) out->Push(force);
}
