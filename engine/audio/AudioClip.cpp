/*
 * Turns WAV bytes into interleaved float samples and shares each decoded clip by its path. Load
 * and the worker thread of AudioClipRequest both go through LoadAndRemember, so they meet in one
 * cache, whose loader reads the asset and hands its bytes to FromWav. A request's result travels
 * back through MainThreadQueue before it is stored and the operation completes. The field codec
 * uses the same cache both ways: a path loads a clip, and a clip is looked up for its path.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/assets/DecodedAssetCache.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {
namespace {

// Never destroyed: a loader thread may still fill it while the process runs its exit handlers.
DecodedAssetCache<AudioClip>& Cache() {
    static auto* cache = new DecodedAssetCache<AudioClip>;
    return *cache;
}

// Goes from the highest byte down, so the result does not depend on the host's byte order: 44 AC
// 00 00 gives 44100. The cast to an unsigned byte keeps bytes above 7F from sign-extending into
// the rest.
std::uint32_t ReadLittle(const char* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(p[i]);
    return value;
}

float DecodeSample(const char* p, int bits, bool isFloat) {
    if (isFloat) {
        float value;
        // Chunk data may start at any offset, so the float is copied out rather than read through
        // a cast pointer.
        std::memcpy(&value, p, sizeof value);
        return value;
    }
    switch (bits) {
        // 8-bit WAV samples are unsigned around 128: 0 gives -1, 128 gives 0.
        case 8: return (static_cast<std::uint8_t>(*p) - 128) / 128.0f;
        case 16: return static_cast<std::int16_t>(ReadLittle(p, 2)) / 32768.0f;
        // The shift moves the 24-bit sign into bit 31, so the cast yields a signed value: 0x800000
        // becomes -1 and 0x400000 becomes 0.5.
        case 24: return static_cast<std::int32_t>(ReadLittle(p, 3) << 8) / 2147483648.0f;
        default: return static_cast<std::int32_t>(ReadLittle(p, 4)) / 2147483648.0f;
    }
}

std::shared_ptr<AudioClip> LoadAndRemember(std::string_view path) {
    return Cache().Get(path, "Sound", [](std::string_view at, std::string& error) -> std::shared_ptr<AudioClip> {
        const auto bytes = Assets::ReadText(at, ".wav");
        return bytes ? AudioClip::FromWav(DecodedAssetCache<AudioClip>::NameOf(at), *bytes, error) : nullptr;
    });
}

}  // namespace

// Samples() divides by the channel count and Length() by the frequency, so neither may be below 1.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : _name(std::move(name)), _channels(channels < 1 ? 1 : channels), _frequency(frequency < 1 ? 1 : frequency),
      _data(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string_view bytes, std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not a WAV file";
        return nullptr;
    }
    int format = 0, channels = 0, frequency = 0, bits = 0;
    std::string_view data;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const size_t size = ReadLittle(bytes.data() + at + 4, 4);
        const size_t body = at + 8;
        // The loop condition keeps body within the buffer, so this subtraction cannot wrap, as
        // adding a huge size to body could on a 32-bit size_t.
        if (size > bytes.size() - body) {
            error = "truncated chunk";
            return nullptr;
        }
        if (id == "fmt " && size >= 16) {
            const char* f = bytes.data() + body;
            format = static_cast<int>(ReadLittle(f, 2));
            channels = static_cast<int>(ReadLittle(f + 2, 2));
            frequency = static_cast<int>(ReadLittle(f + 4, 4));
            bits = static_cast<int>(ReadLittle(f + 14, 2));
            // The extensible format keeps its real sample format in the first two bytes of the
            // sub-format at offset 24, hence the need for 26 bytes.
            if (format == 0xFFFE && size >= 26) format = static_cast<int>(ReadLittle(f + 24, 2));
        } else if (id == "data") {
            data = bytes.substr(body, size);
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    const bool isFloat = format == 3 && bits == 32;
    if (!(format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !isFloat) {
        error = "unsupported sample format " + std::to_string(format) + "/" + std::to_string(bits) + " bit";
        return nullptr;
    }
    // The null pointer tells an absent data chunk from an empty one; an empty one passes and gives
    // a clip of zero samples.
    if (channels < 1 || channels > 8 || frequency < 1 || data.data() == nullptr) {
        error = "missing format or data";
        return nullptr;
    }
    const size_t stride = static_cast<size_t>(bits / 8);
    // Dividing down and multiplying back drops an incomplete last frame: 11 bytes of 16-bit stereo
    // hold 5 samples, so 2 frames, so 4 samples.
    std::vector<float> samples(data.size() / stride / static_cast<size_t>(channels) * static_cast<size_t>(channels));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = DecodeSample(data.data() + i * stride, bits, isFloat);
    return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) { return LoadAndRemember(path); }

void AudioClip::ClearCache() { Cache().Clear(); }

std::shared_ptr<AudioClipRequest> AudioClipRequest::Start(std::string path) {
    auto request = std::make_shared<AudioClipRequest>();
    // The detached thread owns a reference to the request, so the request lives until it completes
    // even when the caller drops it.
    std::thread([request, path = std::move(path)] {
        auto clip = LoadAndRemember(path);
        MainThreadQueue::Post([request, clip = std::move(clip)] {
            // Stored before Complete, so whoever reacts to the completion already finds the clip.
            request->_clip = clip;
            request->Complete();
        });
    }).detach();
    return request;
}

bool FieldCodec<std::shared_ptr<AudioClip>>::Read(const Json& in, std::shared_ptr<AudioClip>& value, ReadContext&) {
    if (in.is_null()) value.reset();
    else if (in.is_string())
        value = in.get_ref<const std::string&>().empty() ? nullptr : AudioClip::Load(in.get_ref<const std::string&>());
    else return false;
    // A path whose clip fails to load still counts as read and leaves the value null; only a wrong
    // JSON type is refused.
    return true;
}

void FieldCodec<std::shared_ptr<AudioClip>>::Write(Json& out, const std::shared_ptr<AudioClip>& value, WriteContext&) {
    // A generated clip has no path to write.
    const std::string path = value ? Cache().PathOf(value.get()) : std::string();
    if (path.empty()) out = nullptr;
    else out = path;
}

}  // namespace engine
