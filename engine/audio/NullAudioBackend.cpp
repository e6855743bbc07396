/*
 * Advances voices by whole frames of real time and carries the fraction: 441.5 frames moves 441
 * and keeps 0.5.
 */
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

void NullAudioBackend::Update(AudioMixer& mixer, float realDelta) {
    const double frames = realDelta * static_cast<double>(mixer.Frequency()) + _carry;
    const double whole = std::floor(frames);
    _carry = frames - whole;
    if (whole > 0) mixer.Advance(static_cast<int>(whole));
}

}  // namespace engine
