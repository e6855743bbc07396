#pragma once

#include "engine/core/Behaviour.h"

/// Keeps the screen on while the game runs.
class SlipnessInitializer : public engine::Behaviour {
public:
    /// Scenes name this component; reading the flag keeps its registration linked in.

protected:
    void Awake() override;
};
