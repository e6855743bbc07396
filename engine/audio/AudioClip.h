#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/serial/Serial.h"

namespace engine {

/// Decoded sound: interleaved float samples in [-1, 1] at its own frequency.
class AudioClip {
public:
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    /// Sample frames (one value per channel each).
    int Samples() const { return static_cast<int>(_data.size() / static_cast<size_t>(_channels)); }
    /// Seconds.
    float Length() const { return static_cast<float>(Samples()) / static_cast<float>(_frequency); }
    const std::vector<float>& Data() const { return _data; }

    /// The WAV asset at `path` ("Sounds/Pop" is <assets>/Sounds/Pop.wav), decoded once and shared.
    /// Null when missing or unreadable; each such path is logged once only.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    /// Parses a WAV file held in memory (PCM 8, 16, 24 or 32 bit, or 32-bit float); null and
    /// `error` set when it is not one.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::string_view bytes, std::string& error);
    /// Forgets every decoded clip and every logged failure (tests).
    static void ClearCache();

private:
    std::string _name;
    int _channels;
    int _frequency;
    std::vector<float> _data;
};

/// A clip decoded on a worker thread; completes on the main thread (at a frame's start).
class AudioClipRequest : public AsyncOperation {
public:
    /// Null until the operation is done, and after it when the clip is missing.
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }

    static std::shared_ptr<AudioClipRequest> Start(std::string path);

private:
    std::shared_ptr<AudioClip> _clip;
};

/// A clip field is its asset path; null or "" is none.
template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
    static constexpr std::string_view Expected = "a sound path";
    static bool Read(const Json& in, std::shared_ptr<AudioClip>& value, ReadContext&);
    static void Write(Json& out, const std::shared_ptr<AudioClip>& value, WriteContext&);
};

}  // namespace engine
