#pragma once

#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
}

/// The parameters of an effect that animates a UI element.
class TweenEffect {
public:
    virtual ~TweenEffect() = default;
    /// Starts the effect on `element` from its current values.
    virtual engine::TweenHandle Apply(engine::Transform& element) const = 0;
};
