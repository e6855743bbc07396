/*
 * Mixes clips into stereo by moving a fractional read position through each voice's samples. The
 * voices sit in one vector under one lock; the public calls that use it take the lock, while Find
 * and Play expect it to be held. Mix and Advance both run Play, with and without an output buffer,
 * and drop a voice when it returns false. An id that can no longer be found is therefore a voice
 * that ended or was stopped.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Room for 64 voices up front, so starting one does not reallocate the vector until more than that
// play together.
AudioMixer::AudioMixer(int frequency) : _frequency(frequency) { _voices.reserve(64); }

AudioMixer::VoiceId AudioMixer::Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                                      float startTime) {
    // Refusing empty clips keeps every voice's length at 1 or more, which the fmod in Play and the
    // upper bound in SetTime rely on.
    if (!clip || clip->Samples() == 0) return 0;
    std::lock_guard lock(_lock);
    Voice& voice = _voices.emplace_back();
    voice.Id = _nextId++;
    voice.Position =
        std::clamp(static_cast<double>(startTime) * clip->Frequency(), 0.0, static_cast<double>(clip->Samples()));
    // Moved only after Position has read the clip's frequency and length.
    voice.Clip = std::move(clip);
    voice.Settings = settings;
    return voice.Id;
}

AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    for (Voice& voice : _voices)
        if (voice.Id == id) return &voice;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const { return const_cast<AudioMixer*>(this)->Find(id); }

void AudioMixer::Change(VoiceId id, const VoiceSettings& settings) {
    std::lock_guard lock(_lock);
    if (Voice* voice = Find(id)) voice->Settings = settings;
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(_lock);
    std::erase_if(_voices, [id](const Voice& v) { return v.Id == id; });
}

void AudioMixer::StopAll() {
    std::lock_guard lock(_lock);
    _voices.clear();
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(_lock);
    return id != 0 && Find(id) != nullptr;
}

float AudioMixer::Time(VoiceId id) const {
    std::lock_guard lock(_lock);
    const Voice* voice = Find(id);
    return voice ? static_cast<float>(voice->Position / voice->Clip->Frequency()) : 0.0f;
}

void AudioMixer::SetTime(VoiceId id, float seconds) {
    std::lock_guard lock(_lock);
    // The limit is the last frame, not the end as in Start, so seeking too far still leaves a
    // frame to play.
    if (Voice* voice = Find(id))
        voice->Position = std::clamp(static_cast<double>(seconds) * voice->Clip->Frequency(), 0.0,
                                     static_cast<double>(voice->Clip->Samples() - 1));
}

int AudioMixer::VoiceCount() const {
    std::lock_guard lock(_lock);
    return static_cast<int>(_voices.size());
}

bool AudioMixer::Play(Voice& voice, float* out, int frames) const {
    if (voice.Settings.Paused) return true;
    const AudioClip& clip = *voice.Clip;
    const int length = clip.Samples();
    const int channels = clip.Channels();
    const float* data = clip.Data().data();
    // Clip frames per output frame: a 22050 Hz clip in a 44100 Hz mix steps 0.5 at pitch 1 and 1
    // at pitch 2. A negative pitch counts as 0, which holds the position.
    const double step = static_cast<double>(clip.Frequency()) / _frequency * std::max(voice.Settings.Pitch, 0.0f);
    const float volume = voice.Settings.Volume;
    if (!out) {
        voice.Position += step * frames;
        if (voice.Position < length) return true;
        if (!voice.Settings.Loop) return false;
        // The remainder keeps the overshoot, even over several loops: position 250 in a clip of
        // 100 frames becomes 50.
        voice.Position = std::fmod(voice.Position, static_cast<double>(length));
        return true;
    }
    for (int i = 0; i < frames; ++i) {
        if (voice.Position >= length) {
            if (!voice.Settings.Loop) return false;
            voice.Position = std::fmod(voice.Position, static_cast<double>(length));
        }
        // Linear interpolation between neighbouring frames; the last one wraps when looping.
        const int at = static_cast<int>(voice.Position);
        const int next = at + 1 < length ? at + 1 : (voice.Settings.Loop ? 0 : at);
        // At position 2.25 the output is three quarters of frame 2 and one quarter of frame 3.
        const float t = static_cast<float>(voice.Position - at);
        for (int side = 0; side < 2; ++side) {
            // Mono feeds both sides; of a clip with more than two channels only the first two are
            // heard.
            const int channel = channels == 1 ? 0 : side % channels;
            const float a = data[at * channels + channel];
            const float b = data[next * channels + channel];
            out[i * 2 + side] += (a + (b - a) * t) * volume;
        }
        voice.Position += step;
    }
    // Checked again after the last step, so a voice that ends exactly with this buffer is dropped
    // now, not at the next call.
    return voice.Position < length || voice.Settings.Loop;
}

void AudioMixer::Mix(float* out, int frames) {
    std::fill(out, out + frames * 2, 0.0f);
    std::lock_guard lock(_lock);
    std::erase_if(_voices, [&](Voice& voice) { return !Play(voice, out, frames); });
    // Limited only after all voices are summed: 0.8 and 0.7 add up to 1.5 and come out as 1.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::Advance(int frames) {
    std::lock_guard lock(_lock);
    std::erase_if(_voices, [&](Voice& voice) { return !Play(voice, nullptr, frames); });
}

}  // namespace engine
