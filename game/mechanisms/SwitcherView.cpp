/*
 * Plays a clip only when the previous track has finished, removes that old track before taking a
 * new one, and destroys the last with the component.
 */
#include "game/mechanisms/SwitcherView.h"

void SwitcherView::PlayAudio(const std::shared_ptr<engine::AudioClip>& clip) {
    if (_currentAudioTrack && _currentAudioTrack->IsPlaying()) return;
    AudioManager* audio = Manager<AudioManager>::Instance();
    if (!audio || !clip) return;
    if (_currentAudioTrack) audio->RemoveTrack(_currentAudioTrack);
    _currentAudioTrack = audio->PlayTrack(clip);
}

void SwitcherView::OnDestroy() {
    if (_currentAudioTrack) _currentAudioTrack->DestroyTrack();
}
