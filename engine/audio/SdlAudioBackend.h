#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Plays the mixer through the default SDL audio device; the device thread pulls the mix.
class SdlAudioBackend final : public AudioBackend {
public:
    /// Null (logged) when no device can be opened.
    static std::unique_ptr<SdlAudioBackend> Open(AudioMixer& mixer);
    ~SdlAudioBackend() override;

    void Update(AudioMixer&, float) override {}

private:
    explicit SdlAudioBackend(std::uint32_t device) : _device(device) {}
    std::uint32_t _device;
};

}  // namespace engine
