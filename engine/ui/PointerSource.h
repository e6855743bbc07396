#pragma once

#include <vector>

#include "engine/core/math/Vector2.h"

namespace engine {

/// One pointer as the event system reads it each frame.
struct PointerState {
    int Id = 0;
    /// Screen pixels from the lower left.
    Vector2 Position;
    /// Went down this frame.
    bool Down = false;
    bool Held = false;
    /// Went up this frame.
    bool Up = false;
};

/// Where the event system's pointers come from: the input layer in the game, a script in tests.
class IPointerSource {
public:
    virtual ~IPointerSource() = default;
    virtual int PointerCount() const = 0;
    virtual PointerState GetPointer(int index) const = 0;
    /// Called after the event system read the frame's pointers.
    virtual void EndFrame() {}
};

/// A pointer moved and pressed by code. A press or release shows as Down or Up for the next
/// frame only.
class ScriptedPointer : public IPointerSource {
public:
    void MoveTo(Vector2 position) { _state.Position = position; }
    void Press() {
        _state.Down = true;
        _state.Held = true;
    }
    void Release() {
        _state.Up = true;
        _state.Held = false;
    }
    /// The pointer leaves the screen (a lifted finger): no pointer until the next press.
    void SetPresent(bool present) { _present = present; }
    void EndFrame() override { _state.Down = _state.Up = false; }

    int PointerCount() const override { return _present ? 1 : 0; }
    PointerState GetPointer(int) const override { return _state; }

private:
    PointerState _state;
    bool _present = true;
};

}  // namespace engine
