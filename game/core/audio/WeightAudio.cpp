#include "game/core/audio/WeightAudio.h"

void WeightAudio::PlayHitAudio() {
    AudioManager* audio = Manager<AudioManager>::Instance();
    if (!audio) return;
    if (!_currentHitTrack) _currentHitTrack = audio->PlayTrack(_hitClip);
    else if (!_currentHitTrack->IsPlaying()) audio->PlayTrack(_currentHitTrack, false, false);
}

void WeightAudio::OnDestroy() {
    if (_currentHitTrack) _currentHitTrack->DestroyTrack();
}
