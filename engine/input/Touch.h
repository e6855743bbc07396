#pragma once

#include "engine/core/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen; on a desktop the mouse's left button stands for finger 0.
struct Touch {
    int fingerId = 0;
    /// Pixels from the bottom-left corner.
    Vector2 position;
    /// Movement since the last frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
