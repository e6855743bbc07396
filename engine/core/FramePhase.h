#pragma once

#include <cstdint>

namespace engine {

/// The phases of a frame that engine systems take part in, in the order the frame runs them.
/// The world's own steps (main-thread queue, starts, the component hooks, routines, end-of-frame
/// jobs and destruction) sit between them; World::RunFrame shows the whole frame.
enum class FramePhase : std::uint8_t {
    Input,              // devices or the input script, then pointer events
    ServiceAnswers,     // outside services' delayed answers
    PhysicsStepTweens,  // inside each fixed step, after FixedUpdate
    Simulation,         // inside each fixed step
    Contacts,           // inside each fixed step, after the simulation
    Tweens,
    Layout,
    Audio,
    Draw,
};
inline constexpr int FramePhaseCount = 9;

}  // namespace engine
