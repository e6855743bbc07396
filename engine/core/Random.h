#pragma once

#include <cstdint>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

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

    /// A point inside (or on) the unit circle, uniform over its area.
    static Vector2 InsideUnitCircle();
    /// A point inside (or on) the unit sphere, uniform over its volume.
    static Vector3 InsideUnitSphere();
    /// A point on the unit sphere, uniform over its surface.
    static Vector3 OnUnitSphere();
    /// A rotation uniform over all rotations.
    static Quaternion RotationUniform();
};

}  // namespace engine
