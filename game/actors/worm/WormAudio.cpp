/*
 * Plays a dragging sound on the worm's drag events and further sounds when it detaches. OnEnable
 * adds the listeners and OnDisable removes them. The dragging track is created by the first drag
 * and reused until OnDestroy destroys it.
 */
#include "game/actors/worm/WormAudio.h"

#include "game/actors/worm/GameSceneWorm.h"
#include "game/core/audio/AudioManager.h"

void WormAudio::OnEnable() {
    GameSceneWorm* worm = _worm.Get();
    if (!worm) return;
    _listened = worm;
    _dragListener = worm->OnDragEvent.AddListener([this] { StartPlayDraggingWorm(); });
    _endListener = worm->OnDetachedEvent.AddListener([this] { EndPlayDraggingWorm(); });
    _detachListener = worm->OnDetachedEvent.AddListener([this] { PlayDetachAudio(); });
}

void WormAudio::OnDisable() {
    // Goes by _listened, not _worm, so the listeners come off the worm they were added to even if
    // _worm has changed since.
    if (GameSceneWorm* worm = _listened.Get()) {
        worm->OnDragEvent.RemoveListener(_dragListener);
        worm->OnDetachedEvent.RemoveListener(_endListener);
        worm->OnDetachedEvent.RemoveListener(_detachListener);
    }
    _listened = nullptr;
    _dragListener = _endListener = _detachListener = 0;
}

void WormAudio::OnDestroy() {
    if (_currentDraggingAudio) _currentDraggingAudio->DestroyTrack();
}

void WormAudio::StartPlayDraggingWorm() {
    AudioManager* audio = Manager<AudioManager>::Instance();
    if (!audio) return;
    // Later drag events replay the existing track only once it has stopped, so a stream of them
    // does not cut off a sound still playing.
    if (!_currentDraggingAudio) _currentDraggingAudio = audio->PlayTrack(_draggingLoopAudio, false);
    else if (!_currentDraggingAudio->IsPlaying()) audio->PlayTrack(_currentDraggingAudio, false, false);
}

void WormAudio::EndPlayDraggingWorm() {
    // Without its listener, a drag event after the detach cannot start the sound again; OnEnable
    // adds it anew.
    if (GameSceneWorm* worm = _listened.Get()) worm->OnDragEvent.RemoveListener(_dragListener);
    _dragListener = 0;
    if (_currentDraggingAudio)
        if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->StopTrack(_currentDraggingAudio);
}

void WormAudio::PlayDetachAudio() {
    AudioManager* audio = Manager<AudioManager>::Instance();
    if (!audio) return;
    if (!_detachAudio1.empty()) audio->PlayOneShotRandom(_detachAudio1);
    if (!_detachAudio2.empty()) audio->PlayOneShotRandom(_detachAudio2);
}
