#include "engine/audio/AudioSystem.h"

#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem::AudioSystem() : _backend(std::make_unique<NullAudioBackend>()) {}

// The device thread reads the mixer, so the device closes before the mixer goes.
AudioSystem::~AudioSystem() { _backend.reset(); }

void AudioSystem::Mix() { _backend->Update(_mixer, World::Current().Time().UnscaledDeltaTime); }

void AudioSystem::OnWorldClearing() { _mixer.StopAll(); }

bool AudioSystem::OpenDevice() {
    if (_hasDevice) return true;
    auto device = SdlAudioBackend::Open(_mixer);
    if (!device) return false;
    _backend = std::move(device);
    _hasDevice = true;
    return true;
}

}  // namespace engine
