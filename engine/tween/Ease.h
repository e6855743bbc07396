#pragma once

namespace engine {

/// The Penner easing set. `Unset` means the default, out-quad.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// A hand-made curve: maps progress in [0, 1] to eased progress (0 at 0, 1 at 1 expected).
using EaseFunction = float (*)(float t);

/// Eased progress for `t` in [0, 1]. `overshoot` shapes Back (default 1.70158); `period` is
/// Elastic's period (0: the classic 0.3, or 0.45 in-out).
float Evaluate(Ease ease, float t, float overshoot = 1.70158f, float period = 0.0f);

}  // namespace engine
