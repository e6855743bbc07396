/*
 * Draws integers, floats, points and rotations from one shared generator. Next steps the state and
 * yields 32 bits; the integer Range scales them without bias, Value turns them into a float, and
 * the shapes are built from the float Range. Each draw advances the same sequence, and the
 * rejection loops use a varying number of draws, so adding a call shifts every later result.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

struct Xoshiro128 {
    std::uint32_t S[4];

    // `k` must be 1 to 31, as shifting a 32-bit value by 32 is undefined.
    static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    std::uint32_t Next() {
        const std::uint32_t result = Rotl(S[1] * 5, 7) * 9;
        // Saved now because S[1] changes before `t` is used.
        const std::uint32_t t = S[1] << 9;
        S[2] ^= S[0];
        S[3] ^= S[1];
        S[1] ^= S[2];
        S[0] ^= S[3];
        S[2] ^= t;
        S[3] = Rotl(S[3], 11);
        return result;
    }

    // SplitMix32 spreads one seed over the whole state, which must never be all zero.
    void Seed(std::uint32_t seed) {
        for (std::uint32_t& word : S) {
            std::uint32_t z = (seed += 0x9e3779b9u);
            z = (z ^ (z >> 16)) * 0x85ebca6bu;
            z = (z ^ (z >> 13)) * 0xc2b2ae35u;
            word = z ^ (z >> 16);
        }
        // From an all-zero state Next would return 0 forever.
        if ((S[0] | S[1] | S[2] | S[3]) == 0) S[0] = 1;
    }
};

Xoshiro128& Generator() {
    static Xoshiro128 generator = [] {
        Xoshiro128 g{};
        g.Seed(std::random_device{}());
        return g;
    }();
    return generator;
}

}  // namespace

void Random::Seed(std::uint32_t seed) { Generator().Seed(seed); }

std::uint32_t Random::NextUInt() { return Generator().Next(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, since the difference can overflow an int: -2147483648 to
    // 2147483647 spans 4294967295, which still fits 32 unsigned bits.
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-and-reject: unbiased for every span.
    std::uint64_t product = std::uint64_t(NextUInt()) * span;
    std::uint32_t low = static_cast<std::uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span, so for span 6 it is 4 and low words 0 to 3 are redrawn. It is
        // always below span, so the outer test skips the division for most draws.
        const std::uint32_t threshold = -span % span;
        while (low < threshold) {
            product = std::uint64_t(NextUInt()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    // The high word lies in [0, span): for Range(1, 7), a draw of 3000000000 times 6 has high word
    // 4 and gives 5.
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + (product >> 32));
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1 itself.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f);
}

float Random::Range(float min, float max) {
    // lerp gives exactly min at 0 and max at 1 and never leaves the range between them.
    return std::lerp(min, max, Value());
}

// Rejection sampling keeps the distributions uniform; a few draws on average.
Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const Vector2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (point.SqrMagnitude() <= 1.0f) return point;
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const Vector3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (point.SqrMagnitude() <= 1.0f) return point;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        const Vector3 point = InsideUnitSphere();
        // Points too close to the centre are redrawn, as their length is too small to normalise
        // reliably.
        if (point.SqrMagnitude() > 1e-6f) return point.Normalized();
    }
}

Quaternion Random::RotationUniform() {
    for (;;) {
        const Quaternion q(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        const float lengthSquared = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
        // Keeping only points in the 4D unit ball makes every direction equally likely; the cube's
        // corners would favour some rotations.
        if (lengthSquared > 1e-6f && lengthSquared <= 1.0f) return q.Normalized();
    }
}

}  // namespace engine
