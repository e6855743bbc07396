/*
 * Ties a random sound to the mite's tear-off event. Mite's Init drops that event's listeners, so
 * Awake subscribes to OnInitialize, and each initialisation subscribes OnDeTouch afresh; no tracks
 * means silence.
 */
#include "game/actors/MiteSound.h"

#include "engine/core/Random.h"
#include "game/core/audio/AudioManager.h"

void MiteSound::Awake() {
    if (Mite* mite = _mite.Get())
        _initializeToken = mite->OnInitialize.AddListener([this](Mite* m) { OnInitialize(m); });
}

void MiteSound::OnInitialize(Mite* mite) {
    // A pooled mite is set up again at every reuse: one subscription however often.
    if (_deTouchToken) mite->OnDeTouchEvent.RemoveListener(_deTouchToken);
    _deTouchToken = mite->OnDeTouchEvent.AddListener([this](Mite* m) { OnDeTouch(m); });
}

void MiteSound::OnDeTouch(Mite*) {
    if (_tracks.empty()) return;
    if (AudioManager* audio = Manager<AudioManager>::Instance())
        audio->PlayOneShot(_tracks[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_tracks.size())))]);
}

void MiteSound::OnDestroy() {
    Mite* mite = _mite.Get();
    if (!mite) return;
    // A token of 0 means nothing was subscribed; without the removal the mite would keep calling a
    // destroyed object.
    if (_initializeToken) mite->OnInitialize.RemoveListener(_initializeToken);
    if (_deTouchToken) mite->OnDeTouchEvent.RemoveListener(_deTouchToken);
}
