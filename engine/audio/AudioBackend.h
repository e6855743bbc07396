#pragma once

namespace engine {

class AudioMixer;

/// Where the mixed sound goes: a device, or nowhere (tests, headless runs).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Called once per frame with the real time it took.
    virtual void Update(AudioMixer& mixer, float realDelta) = 0;
};

/// Keeps every voice's state moving in real time and makes no sound.
class NullAudioBackend final : public AudioBackend {
public:
    void Update(AudioMixer& mixer, float realDelta) override;

private:
    double _carry = 0;  // fraction of a frame left over from the last update
};

}  // namespace engine
