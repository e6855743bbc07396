#pragma once

/// The game settings' volume factors and preload switch as the audio manager reads them.
class IAudioSettings {
public:
    virtual ~IAudioSettings() = default;
    virtual float MusicVolumeMultiplier() = 0;
    virtual float SoundVolumeMultiplier() = 0;
    /// Whether the audio preload reads one clip at a time in the background.
    virtual bool LoadAudioOnStartAsync() = 0;
};
