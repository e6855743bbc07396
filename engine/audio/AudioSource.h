#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"

namespace engine {

/// Plays a clip on its object; an object may carry several. Disabling or destroying it stops it.
class AudioSource : public Behaviour {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// Takes effect at the next Play.
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    /// Plays the clip from its start (restarting it when it already plays); without a clip it
    /// warns once and does nothing.
    void Play();
    /// Stops the clip and every one-shot.
    void Stop();
    /// Holds the clip where it is; Play or UnPause go on.
    void Pause();
    void UnPause();
    /// Plays `clip` over whatever plays, at Volume() × `volumeScale`; one-shots overlap freely.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

    /// True while the clip or a one-shot is sounding (a paused clip is not).
    bool IsPlaying() const;
    /// Seconds into the clip (0 when stopped).
    float Time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("_clip", _clip);
        v("_volume", _volume);
        v("_pitch", _pitch);
        v("_loop", _loop);
        v("_mute", _mute);
        v("_playOnAwake", _playOnAwake);
    }

private:
    VoiceSettings Settings(float volumeScale = 1) const;
    void Apply();

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    bool _paused = false;
    AudioMixer::VoiceId _voice = 0;
    struct OneShot {
        AudioMixer::VoiceId Voice;
        float VolumeScale;
    };
    std::vector<OneShot> _oneShots;
};

}  // namespace engine
