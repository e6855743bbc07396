#pragma once

namespace engine {

/// An engine concern that takes part in the frame (input, physics, tweens, drawing, audio).
/// The world owns its systems and calls each phase in the order of the frame.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    /// Systems with a lower order run first within each phase.
    virtual int Order() const { return 0; }

    virtual void ReadInput() {}
    /// Advances the simulation by one fixed step.
    virtual void SimulatePhysics(float /*step*/) {}
    /// Delivers the contacts found by the last step.
    virtual void DispatchContacts() {}
    virtual void AdvanceTweens() {}
    virtual void Draw() {}
    /// Called when the world is about to destroy every object (quit or teardown).
    virtual void OnWorldClearing() {}
};

}  // namespace engine
