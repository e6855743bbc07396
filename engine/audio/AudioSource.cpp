/*
 * Holds one source's settings and the ids of its voices: one for the clip and one for each
 * one-shot. The sound itself lives in the mixer of the current world's AudioSystem. Setters that
 * affect sound store their value, then Apply pushes it to the voices already started. Ids of
 * finished voices may linger here, since the mixer does nothing for an id it no longer holds.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

AudioMixer& Mixer() { return World::Current().System<AudioSystem>().Mixer(); }

}  // namespace

VoiceSettings AudioSource::Settings(float volumeScale) const {
    // Muting sets the volume to 0 instead of stopping, so the voice keeps moving and is at the
    // right place when unmuted.
    return {_mute ? 0.0f : _volume * volumeScale, _pitch, _loop, _paused};
}

void AudioSource::Apply() {
    // With no voices there is nothing to update, so a setter does not need a current world before
    // the first sound.
    if (_voice == 0 && _oneShots.empty()) return;
    AudioMixer& mixer = Mixer();
    if (_voice) mixer.Change(_voice, Settings());
    for (const OneShot& shot : _oneShots) {
        VoiceSettings settings = Settings(shot.VolumeScale);
        // Looping and pausing belong to the clip alone; one-shots sound on while the source is
        // paused.
        settings.Loop = false;
        settings.Paused = false;
        mixer.Change(shot.Voice, settings);
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    Apply();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    Apply();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    Apply();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    Apply();
}

void AudioSource::Play() {
    AudioMixer& mixer = Mixer();
    if (_voice) mixer.Stop(_voice);
    _voice = 0;
    // Cleared before Settings() is built below, or the new voice would start paused.
    _paused = false;
    if (!_clip) {
        static bool warned = false;  // a clip missing in the data would otherwise log every play
        if (!warned) Log::Warning("AudioSource on '" + GetGameObject().Name() + "' has no clip to play");
        warned = true;
        return;
    }
    _voice = mixer.Start(_clip, Settings());
}

void AudioSource::Stop() {
    if (_voice == 0 && _oneShots.empty()) return;
    AudioMixer& mixer = Mixer();
    if (_voice) mixer.Stop(_voice);
    for (const OneShot& shot : _oneShots) mixer.Stop(shot.Voice);
    _oneShots.clear();
    _voice = 0;
    _paused = false;
}

void AudioSource::Pause() {
    _paused = true;
    Apply();
}

void AudioSource::UnPause() {
    _paused = false;
    Apply();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    AudioMixer& mixer = Mixer();
    // Finished one-shots are forgotten here, which keeps the list from growing with every shot.
    std::erase_if(_oneShots, [&](const OneShot& shot) { return !mixer.IsPlaying(shot.Voice); });
    VoiceSettings settings = Settings(volumeScale);
    settings.Loop = false;
    settings.Paused = false;
    // An empty clip gives voice 0 and is not kept. The scale is stored so Apply can work out the
    // volume again: source 0.5 at scale 0.5 plays at 0.25.
    if (const auto voice = mixer.Start(std::move(clip), settings)) _oneShots.push_back({voice, volumeScale});
}

bool AudioSource::IsPlaying() const {
    // Mixer() goes through the current world, so without one the answer is simply false.
    if (!World::Exists()) return false;
    AudioMixer& mixer = Mixer();
    if (_voice && !_paused && mixer.IsPlaying(_voice)) return true;
    for (const OneShot& shot : _oneShots)
        if (mixer.IsPlaying(shot.Voice)) return true;
    return false;
}

float AudioSource::Time() const { return _voice ? Mixer().Time(_voice) : 0.0f; }

void AudioSource::SetTime(float seconds) {
    if (_voice) Mixer().SetTime(_voice, seconds);
}

void AudioSource::OnEnable() {
    // Runs at every enable, not just the first, and checks the clip so that a source without one
    // does not trigger Play's warning.
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
