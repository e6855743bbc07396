#pragma once

#include "engine/core/math/Color.h"

/// The colour and duration of one fade.
struct WindowFadeSettings {
    WindowFadeSettings() = default;
    WindowFadeSettings(float f, engine::Color black) : Color(black), Time(f) {}

    engine::Color Color{0, 0, 0, 1};
    /// Seconds.
    float Time = 0.4f;
};
