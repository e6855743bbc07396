/*
 * Turns linear progress into eased progress with one formula per curve. Most families are defined
 * by their in-curve alone: `out` flips it around the middle, and InOut joins a half-size copy to
 * its mirror image. A few curves use a direct closed form instead. The functions hold no state, so
 * a result depends on the arguments alone.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/math/Mathf.h"

namespace engine {
namespace {

constexpr float HalfPi = Mathf::PI * 0.5f;

// Four parabolas that meet at 1. As n is d squared, an arc rises above its floor by the squared
// distance from its centre in units of 1/d: the second spans 0.5 each way, and 0.25 + 0.75 = 1. At
// t = 0.5 it gives about 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    auto arc = [](float x, float centre, float floor) { return n * (x - centre) * (x - centre) + floor; };
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) return arc(t, 1.5f / d, 0.75f);
    if (t < 2.5f / d) return arc(t, 2.25f / d, 0.9375f);
    return arc(t, 2.625f / d, 0.984375f);
}

float InElastic(float t, float period) {
    // The ends are returned exactly because the formula misses 0 at the start: with period 0.3 it
    // gives about -0.0005.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    // A quarter period puts the sine at -1 when t reaches 1, so the negated curve arrives at 1.
    const float shift = period / 4.0f;
    t -= 1.0f;
    return -(std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * (2.0f * Mathf::PI) / period));
}

// The in-out form of an in-ease, built by mirroring the second half.
template <class In>
float InOut(float t, In in) {
    // For a square in-ease, 0.25 gives 0.5 * 0.5 * 0.5 = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
    auto power = [](float p) { return [p](float x) { return std::pow(x, p); }; };
    auto inSine = [](float x) { return 1.0f - std::cos(x * HalfPi); };
    // The power alone would start at 2^-10, about 0.001, so zero is forced.
    auto inExpo = [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); };
    // The clamp keeps the square root from turning into NaN when x lies slightly outside the
    // range.
    auto inCirc = [](float x) { return 1.0f - std::sqrt(Mathf::Max(0.0f, 1.0f - x * x)); };
    // Dips below zero before rising: with the default overshoot, x = 0.5 gives about -0.088.
    // Callers must accept results outside [0, 1].
    auto inBack = [overshoot](float x) { return x * x * ((overshoot + 1.0f) * x - overshoot); };
    auto inBounce = [](float x) { return 1.0f - OutBounce(1.0f - x); };
    auto inElastic = [period](float x) { return InElastic(x, period > 0 ? period : 0.3f); };
    auto out = [t](auto in) { return 1.0f - in(1.0f - t); };

    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return inSine(t);
        case Ease::OutSine: return std::sin(t * HalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::Unset:
        // Equal to 1 - (1 - t)^2, the mirrored square.
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad: return InOut(t, power(2));
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return out(power(3));
        case Ease::InOutCubic: return InOut(t, power(3));
        case Ease::InQuart: return std::pow(t, 4.0f);
        case Ease::OutQuart: return out(power(4));
        case Ease::InOutQuart: return InOut(t, power(4));
        case Ease::InQuint: return std::pow(t, 5.0f);
        case Ease::OutQuint: return out(power(5));
        case Ease::InOutQuint: return InOut(t, power(5));
        case Ease::InExpo: return inExpo(t);
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : out(inExpo);
        case Ease::InOutExpo: return t <= 0.0f || t >= 1.0f ? t : InOut(t, inExpo);
        case Ease::InCirc: return inCirc(t);
        case Ease::OutCirc: return out(inCirc);
        case Ease::InOutCirc: return InOut(t, inCirc);
        case Ease::InElastic: return inElastic(t);
        case Ease::OutElastic: return out(inElastic);
        case Ease::InOutElastic: {
            auto inOutElastic = [period](float x) { return InElastic(x, period > 0 ? period : 0.45f); };
            return InOut(t, inOutElastic);
        }
        case Ease::InBack: return inBack(t);
        case Ease::OutBack: return out(inBack);
        case Ease::InOutBack: {
            // The classic in-out back widens the overshoot for the half-length curves.
            const float s = overshoot * 1.525f;
            // The default overshoot becomes about 2.595 here.
            return InOut(t, [s](float x) { return x * x * ((s + 1.0f) * x - s); });
        }
        case Ease::InBounce: return inBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, inBounce);
    }
    // Reached only for a value outside the enumerators, which is treated as linear.
    return t;
}

}  // namespace engine
