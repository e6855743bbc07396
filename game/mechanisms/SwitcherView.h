#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "game/core/audio/AudioManager.h"

/// The sounds of a physical switch, bound in the scene to its callback lists. A sound still
/// playing is not cut by the next one.
class SwitcherView : public engine::Behaviour {
public:
    void Activate() { PlayAudio(_on); }
    void Deactivate() { PlayAudio(_off); }
    void PlayAudio(const std::shared_ptr<engine::AudioClip>& clip);
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("_on", _on);
        v("_off", _off);
    }

private:
    std::shared_ptr<engine::AudioClip> _on;
    std::shared_ptr<engine::AudioClip> _off;
    AudioManager::Track _currentAudioTrack;
};
