#pragma once

#include "engine/core/FramePhase.h"

namespace engine {

/// An engine concern that takes part in the frame (input, physics, tweens, drawing, audio).
/// The world owns its systems and runs each in the phases its type was registered for
/// (FrameSystemTypes), in registration order within a phase.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    /// Runs this system's share of `phase`; `step` is the fixed step in the physics phases, 0 elsewhere.
    virtual void Run(FramePhase phase, float step) = 0;
    /// Called when the world is about to destroy every object (quit or teardown).
    virtual void OnWorldClearing() {}
};

}  // namespace engine
