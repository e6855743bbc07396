#pragma once

#include "engine/core/math/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

/// The current frame's pointer, touches and keys, as the game reads them. Down and up are true
/// for the one frame in which the change happened. Without an InputSystem everything reads as
/// idle.
class Input {
public:
    /// Pixels from the bottom-left corner of the screen; z is 0.
    static Vector3 MousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    /// The mouse's left button stands for finger 0.
    static int TouchCount();
    static Touch GetTouch(int index);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();
    /// Text typed this frame.
    static const char* InputString();
};

}  // namespace engine
