#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "game/core/audio/AudioManager.h"

/// Plays its one impact sound when anything starts touching the object, unless it still plays.
class WeightAudio : public engine::Behaviour {
public:
    void PlayHitAudio();
    void SetHitClip(std::shared_ptr<engine::AudioClip> clip) { _hitClip = std::move(clip); }

    void OnCollisionEnter(const engine::Collision&) override { PlayHitAudio(); }
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("_hitClip", _hitClip);
    }

private:
    std::shared_ptr<engine::AudioClip> _hitClip;
    AudioManager::Track _currentHitTrack;
};
