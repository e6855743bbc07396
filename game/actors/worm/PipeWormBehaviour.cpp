/*
 * Plays sound while worm segments travel through a pipe system. Start subscribes to the system's
 * move events and loads the track. The first segment to set off triggers the start sound and,
 * after LoopDelay, the track; an arriving segment schedules the stop. Passengers that are not worm
 * segments are ignored.
 */
#include "game/actors/worm/PipeWormBehaviour.h"

#include "game/actors/worm/GameSceneWormPart.h"

void PipeWormBehaviour::Start() {
    if (PipeSystem* system = _pipeSystem.Get()) {
        // The listeners capture a Ref instead of the bare pointer, so an event raised after this
        // component is gone is dropped by their test.
        const engine::Ref<PipeWormBehaviour> self(this);
        system->OnStartMoveObjectEvent.AddListener([self](PipeSystem::Attach* j) {
            if (self) self->OnStartMoveObjectEvent(j);
        });
        system->OnEndMoveObjectEvent.AddListener([self](PipeSystem::Attach* j) {
            if (self) self->OnEndMoveObjectEvent(j);
        });
    }
    if (AudioManager* audio = Manager<AudioManager>::Instance()) _track = audio->LoadTrack("vacuum_cycle_l");
}

void PipeWormBehaviour::OnDestroy() {
    // The manager's existence is tested first, so the track is destroyed only while there is still
    // a manager.
    if (_track && Manager<AudioManager>::IsExist()) _track->DestroyTrack();
}

void PipeWormBehaviour::OnStartMoveObjectEvent(PipeSystem::Attach* j) {
    if (!j || !j->Passenger<GameSceneWormPart>() || _start) return;
    _start = true;
    StartRoutine(StartSound());
}

engine::Routine PipeWormBehaviour::StartSound() {
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("vacuum_start_l");
    co_await engine::WaitForSeconds(LoopDelay);
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayTrack(_track, false, true);
}

void PipeWormBehaviour::OnEndMoveObjectEvent(PipeSystem::Attach* j) {
    GameSceneWormPart* part = j ? j->Passenger<GameSceneWormPart>() : nullptr;
    if (!part) return;
    StartRoutine(StopSound());
    PipeSystem::AddCustomBehaviourToObject<PipeSystem::PipeIgnore>(&part->GetGameObject());
}

engine::Routine PipeWormBehaviour::StopSound() {
    co_await engine::WaitForSeconds(StopDelay);
    if (!_track) co_return;
    _track->SetLoop(false);
    // Waits for the pass in progress to play out; with looping still on, the track would not come
    // to an end by itself.
    co_await engine::WaitUntil([this] { return !_track || !_track->IsPlaying(); });
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->StopTrack(_track);
    _start = false;
}
