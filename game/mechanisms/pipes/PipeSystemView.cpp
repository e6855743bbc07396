/*
 * Polls the pipe network each frame and turns changes of its state into sound. `_isOff` arms the
 * start clip, so a working network sounds it once per start, while the loop track is created on
 * demand and destroyed when work stops or this object goes.
 */
#include "game/mechanisms/pipes/PipeSystemView.h"

bool PipeSystemView::IsWorking() const {
    const PipeSystem* system = _pipeSystem.Get();
    return system && system->IsActivate();
}

void PipeSystemView::Start() {
    _isOff = true;
    if (IsWorking()) PlayStart();
}

void PipeSystemView::Update() {
    if (IsWorking()) {
        PlayStart();
    } else {
        _isOff = true;
    }
    PlayLoop();
}

void PipeSystemView::PlayStart() {
    if (!_isOff || !IsWorking()) return;
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot(_startPipeClip);
    // Disarmed even without an AudioManager, so a missed start is not sounded late.
    _isOff = false;
}

void PipeSystemView::PlayLoop() {
    const bool exists = _loopAudioTrack && !_loopAudioTrack->IsDestroyed();
    if (IsWorking()) {
        if (exists) return;
        if (AudioManager* audio = Manager<AudioManager>::Instance())
            _loopAudioTrack = audio->PlayTrack(_loopPipeClip, true);
    } else if (exists) {
        DestroyLoop();
    }
}

void PipeSystemView::DestroyLoop() {
    if (_loopAudioTrack) _loopAudioTrack->DestroyTrack();
    _loopAudioTrack.reset();
}

void PipeSystemView::OnDestroy() { DestroyLoop(); }
