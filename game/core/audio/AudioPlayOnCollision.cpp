/*
 * Filters collisions by layer and plays one impact sound through the audio manager. The first hit
 * that passes picks a clip and keeps its track; later hits replay that track once it has finished.
 */
#include "game/core/audio/AudioPlayOnCollision.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "game/core/Provided.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/core/utils/Utils.h"

void AudioPlayOnCollision::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject) return;
    const unsigned bit = 1u << collision.gameObject->Layer();
    // Adding a bit already in the mask changes nothing: with _layers 5, layer 2 gives 5 | 4 = 5
    // and plays, layer 1 gives 5 | 2 = 7 and stays silent.
    if ((_layers | bit) == _layers) PlayHitAudio();
}

void AudioPlayOnCollision::PlayHitAudio() {
    AudioManager* audio = Manager<AudioManager>::Instance();
    if (!audio) return;
    if (!_currentHitTrack) {
        try {
            // The throw lands in the catch below, which logs it with the scene name; the track
            // stays null, so the next hit tries again.
            if (_hitClips.empty()) throw std::out_of_range("no hit clip to choose from");
            _currentHitTrack = audio->PlayTrack(Utils::RandomElement(_hitClips));
        } catch (const std::exception& error) {
            ISceneManager* scenes = Provided<ISceneManager>::Instance();
            engine::Log::Error(std::string(error.what()) + ":" + (scenes ? scenes->CurrentSceneName() : std::string()));
        }
        return;
    }
    if (!_currentHitTrack->IsPlaying()) audio->PlayTrack(_currentHitTrack, false, false);
}

void AudioPlayOnCollision::OnDestroy() {
    // The source sits on the audio manager's object, so it would outlive this one.
    if (_currentHitTrack) _currentHitTrack->DestroyTrack();
}
