#pragma once

/// The game settings' volume factors as the audio manager reads them.
class IAudioSettings {
public:
    virtual ~IAudioSettings() = default;
    virtual float MusicVolumeMultiplier() = 0;
    virtual float SoundVolumeMultiplier() = 0;
};
