/*
 * Encodes float samples to bytes first, then writes the header fields and chunk sizes, which are
 * measured from the bytes they precede.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace engine::testing {

/// A WAV file in memory with `channels` interleaved samples of `bits` bits (format 1 PCM, 3 float).
inline std::string WavBytes(const std::vector<float>& samples, int channels = 1, int frequency = 1000, int bits = 16,
                            int format = 1) {
    std::string data;
    for (float s : samples) {
        // Float samples take four bytes whatever `bits` says, so the caller passes 32 for the
        // header to agree.
        if (format == 3) {
            char raw[4];
            std::memcpy(raw, &s, 4);
            data.append(raw, 4);
        } else if (bits == 8) {
            // Eight-bit WAV is unsigned around 128: -1, 0 and 1 become 1, 128 and 255.
            data.push_back(static_cast<char>(static_cast<std::uint8_t>(s * 127 + 128)));
        } else {
            // Nothing clamps here, so samples stay within -1 to 1; 0.5 becomes 0x3FFF, stored low
            // byte first.
            const auto v = static_cast<std::int16_t>(s * 32767);
            data.push_back(static_cast<char>(v & 0xFF));
            data.push_back(static_cast<char>((v >> 8) & 0xFF));
        }
    }
    auto le = [](std::uint32_t v, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return out;
    };
    // Stereo at 16 bits gives 4 bytes a frame.
    const int block = channels * bits / 8;
    std::string fmt =
        le(format, 2) + le(channels, 2) + le(frequency, 4) + le(frequency * block, 4) + le(block, 2) + le(bits, 2);
    std::string body = "WAVE" + std::string("fmt ") + le(16, 4) + fmt + "data" + le(data.size(), 4) + data;
    return "RIFF" + le(body.size(), 4) + body;
}

}  // namespace engine::testing
