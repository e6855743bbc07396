/*
 * Builds a single pointer from the mouse position and mouse button 0 on each call, keeping no
 * state; the index is ignored and the Id stays 0.
 */
#include "engine/ui/InputPointerSource.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace engine {

int InputPointerSource::PointerCount() const {
    return World::Exists() && World::Current().FindSystem<InputSystem>() ? 1 : 0;
}

PointerState InputPointerSource::GetPointer(int) const {
    PointerState state;
    state.Position = Vector2(Input::MousePosition());
    state.Down = Input::GetMouseButtonDown(0);
    state.Held = Input::GetMouseButton(0);
    state.Up = Input::GetMouseButtonUp(0);
    return state;
}

}  // namespace engine
