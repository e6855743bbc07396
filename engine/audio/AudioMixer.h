#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// What a voice plays with; changed while it plays.
struct VoiceSettings {
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    bool Paused = false;
};

/// Plays clips as voices into a stereo float stream. The device thread calls Mix; the main thread
/// starts, changes and stops voices. Every call takes one short lock and, in the steady state,
/// allocates nothing.
class AudioMixer {
public:
    using VoiceId = std::uint32_t;

    explicit AudioMixer(int frequency = 44100);

    int Frequency() const { return _frequency; }

    /// Starts `clip` from `startTime` seconds; 0 (no voice) for a null or empty clip.
    VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, float startTime = 0);
    void Change(VoiceId voice, const VoiceSettings& settings);
    void Stop(VoiceId voice);
    void StopAll();
    /// False once a voice was stopped or played a clip without looping to its end.
    bool IsPlaying(VoiceId voice) const;
    /// Seconds into the clip; 0 for a finished voice.
    float Time(VoiceId voice) const;
    void SetTime(VoiceId voice, float seconds);
    int VoiceCount() const;

    /// Adds `frames` stereo frames of every voice into `out` (2 floats a frame), which is cleared first.
    void Mix(float* out, int frames);
    /// Moves every voice on by `frames` without producing sound (the null device).
    void Advance(int frames);

private:
    struct Voice {
        VoiceId Id = 0;
        std::shared_ptr<const AudioClip> Clip;
        VoiceSettings Settings;
        double Position = 0;  // in clip frames
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    // Moves a voice on by `frames` output frames, adding into `out` when given; false at its end.
    bool Play(Voice& voice, float* out, int frames) const;

    int _frequency;
    mutable std::mutex _lock;
    std::vector<Voice> _voices;
    VoiceId _nextId = 1;
};

}  // namespace engine
