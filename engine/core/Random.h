#pragma once

#include <cstdint>

namespace engine {

/// The game's random numbers: one deterministic generator (xoshiro128**), so a seed gives the
/// same sequence on every machine and compiler. Seeded from the system at start-up.
/// Main thread only.
class Random {
public:
    static void Seed(std::uint32_t seed);
    /// An int in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    /// A float between min and max, both included.
    static float Range(float min, float max);
    /// A float in [0, 1], both included.
    static float Value();
    /// The next raw 32 bits of the sequence.
    static std::uint32_t NextUInt();
};

}  // namespace engine
