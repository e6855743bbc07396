/*
 * Passes its own track slot to the audio manager, which fills or replays it.
 */
#include "game/core/audio/WeightAudio.h"

void WeightAudio::PlayHitAudio() {
    AudioManager* audio = Manager<AudioManager>::Instance();
    if (!audio) return;
    audio->PlayOrReplayTrack(_currentHitTrack, _hitClip);
}

void WeightAudio::OnDestroy() {
    if (_currentHitTrack) _currentHitTrack->DestroyTrack();
}
