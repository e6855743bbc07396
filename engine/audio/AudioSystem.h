#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/FrameSystem.h"

namespace engine {

/// The world's sound: one mixer for every source, and the back end it plays through (none until
/// the app opens the device, so tests and headless runs keep state only).
class AudioSystem final : public FrameSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    void Run(FramePhase, float) override { Mix(); }
    void Mix();
    void OnWorldClearing() override;

    AudioMixer& Mixer() { return _mixer; }
    /// Plays through the sound device from now on; false (logged) and silent when there is none.
    bool OpenDevice();
    bool HasDevice() const { return _hasDevice; }

private:
    AudioMixer _mixer;
    std::unique_ptr<AudioBackend> _backend;
    bool _hasDevice = false;
};

}  // namespace engine
