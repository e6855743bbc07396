#pragma once

#include "engine/core/Behaviour.h"

/// The master component of the snake arena scene.
class SnakeLevelMaster : public engine::Behaviour {
public:
    /// League mode when true.
    bool IsRating = false;

    /// Set by the arena's launcher from the load's completion, before the arena's first frame.
    void SetRating(bool rating) { IsRating = rating; }
};
