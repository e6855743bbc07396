#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "game/core/audio/AudioManager.h"

/// Plays an impact sound when a collider of one of `_layers` starts touching the object. The
/// clip is drawn from `_hitClips` once, at the first sounding hit; hits while it plays are silent.
class AudioPlayOnCollision : public engine::Behaviour {
public:
    void PlayHitAudio();
    void SetLayers(unsigned layers) { _layers = layers; }
    void SetHitClips(std::vector<std::shared_ptr<engine::AudioClip>> clips) { _hitClips = std::move(clips); }
    const AudioManager::Track& CurrentHitTrack() const { return _currentHitTrack; }

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("_layers", _layers);
        v("_hitClips", _hitClips);
    }

private:
    unsigned _layers = 0;
    std::vector<std::shared_ptr<engine::AudioClip>> _hitClips;
    AudioManager::Track _currentHitTrack;
};
