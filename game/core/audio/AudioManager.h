#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/Manager.h"
#include "game/core/audio/AudioTrack.h"

struct SettingsAudioChangeEvent;

/// The game's one owner of sound; created second at start-up. Music plays on one channel and
/// switches with fades, chosen by scene (a shuffled menu sequence elsewhere); one-shots share a
/// channel; localised voice lines have their own; tracks are extra channels for level objects.
/// Clips are found by id under the audio folder and cached, absence included. Volumes follow
/// the SoundOn and MusicOn switches times the game settings' factors; a switch that is off
/// leaves the channels playing at volume 0.
class AudioManager : public Manager<AudioManager> {
public:
    using Track = std::shared_ptr<AudioTrack>;

    static constexpr float MusicFadeIn = 0.5f;
    static constexpr float MissingMusicWait = 10.0f;

    void PlayOneShot(std::string_view id);
    void PlayOneShotRandom(const std::vector<std::string>& ids);
    void PlayClick() { PlayOneShot("click"); }
    /// Plays the clip once after `delay` real seconds.
    void PlayOneShotDelayUnscaled(std::string_view id, float delay);

    /// A started track of the clip; null (logged) when the clip does not exist.
    Track PlayTrack(std::string_view id, bool loop);
    /// A started, not looping track of `clip`, which is cached under its own name.
    Track PlayTrack(const std::shared_ptr<engine::AudioClip>& clip);
    /// Replays a track: restarts it at the sound volume when it is not playing or `rebind`;
    /// a playing track otherwise only takes the new looping.
    void PlayTrack(const Track& track, bool rebind, bool loop);
    /// One channel per sound: starts `track` from `clip` the first time, replays it once it has
    /// finished, and leaves it alone while it plays.
    void PlayOrReplayTrack(Track& track, const std::shared_ptr<engine::AudioClip>& clip);
    /// A track that is not started.
    Track LoadTrack(std::string_view id);
    void StopTrack(const Track& track);
    void RemoveTrack(const Track& track);
    const std::vector<Track>& Tracks() const { return _trackLists; }

    /// Fades the music out and the clip in; nothing when that clip already plays. A missing
    /// clip leaves the music silent. Stops the menu sequence.
    void PlayMusic(std::string_view id) { PlayMusic(id, false); }
    /// Plays `random` shuffled, then `last`, over and over.
    void PlayMusicSequence(std::vector<std::string> random, std::string last);
    void StopMusic();
    void RestartMusic();
    /// A factor on the music volume, applied at once; cancels the music's fades.
    void SetMusicVolumeMultiplier(float factor);

    /// The cached clip of `id`, loaded on first request; null when it does not exist.
    std::shared_ptr<engine::AudioClip> GetClip(std::string_view id);
    void Load(std::string_view id) { GetClip(id); }
    void PreLoad() {}
    /// Fills the cache with every sound of the audio folder, each under its clip's name unless
    /// that name is cached already: all at once, or (with the settings' async switch) one clip
    /// at a time in the background from the next frame. Nothing starts it; scene objects may.
    engine::Routine _loadAsync();
    /// Whether the cache has an entry (a clip or a recorded absence) under `id`.
    bool IsCached(std::string_view id) const { return _catch.contains(id); }

    /// Plays the voice line of `key` in the current language, else in English, and calls
    /// `onComplete` after its length in game time. Nothing plays and nothing is called when
    /// neither exists. Stops the line playing before.
    void PlayVoice(std::string_view key, std::function<void()> onComplete);
    /// Stops the voice line and drops its completion call.
    void StopVoice();
    float GetCurrentVoiceDuration() const { return _currentVoiceClip ? _currentVoiceClip->Length() : 0.0f; }
    std::string GetPathToVoiceByLanguage(std::string_view key) const;
    static std::string GetPathToVoiceByDefaultLanguage(std::string_view key);

    /// Re-reads the switches and applies every channel's volume, cancelling running fades.
    void CheckSettings();

    float MusicVolume() const;
    float SoundVolume() const;
    engine::AudioSource& MusicSource() const { return *_musicSource; }
    engine::AudioSource& SoundSource() const { return *_soundSource; }
    engine::AudioSource& VoiceSource() const { return *_voiceSource; }

    void Start() override;
    void OnDestroy() override;

protected:
    void OnAwaken() override;

private:
    void PlayMusic(std::string_view id, bool fromSequence);
    void SwitchMusic(std::shared_ptr<engine::AudioClip> clip);
    engine::Routine PlayMusicSequenceCor(std::vector<std::string> random, std::string last);
    engine::Routine DelayUnscaledPlay(std::shared_ptr<engine::AudioClip> clip, float delay);
    engine::Routine VoiceCompleteRoutine(float length, std::function<void()> onComplete);
    Track NewTrack(const std::string& id, std::shared_ptr<engine::AudioClip> clip);
    void OnChangeAudio(const SettingsAudioChangeEvent&);
    void OnSceneChange(const std::string& previous, const std::string& scene);

    engine::Ref<engine::AudioSource> _musicSource;
    engine::Ref<engine::AudioSource> _soundSource;
    engine::Ref<engine::AudioSource> _voiceSource;
    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> _catch;
    engine::TweenHandle _musicFade;
    // The clip the running fade-out switches to.
    std::shared_ptr<engine::AudioClip> _nextMusic;
    float _musicVolume = 1;
    float _soundVolume = 1;
    float _musicMultiplierVolume = 1;
    engine::RoutineHandle _sequenceRoutine;
    std::vector<Track> _trackLists;
    std::shared_ptr<engine::AudioClip> _currentVoiceClip;
    engine::RoutineHandle _voiceRoutine;
    int _sceneListener = 0;
};
