#pragma once

#include <string>

#include "engine/core/math/Vector2.h"
#include "engine/input/KeyCode.h"

namespace engine {

/// One thing the window host or a script reports. Positions are pixels from the bottom-left.
struct InputEvent {
    enum class Type { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, Text };

    Type type = Type::PointerMove;
    Vector2 position;
    /// Mouse button 0 (the finger), 1 or 2.
    int button = 0;
    KeyCode key = KeyCode::None;
    std::string text;

    static InputEvent PointerDown(Vector2 at, int button = 0) { return {Type::PointerDown, at, button, {}, {}}; }
    static InputEvent PointerUp(Vector2 at, int button = 0) { return {Type::PointerUp, at, button, {}, {}}; }
    static InputEvent PointerMove(Vector2 at) { return {Type::PointerMove, at, 0, {}, {}}; }
    static InputEvent KeyDown(KeyCode key) { return {Type::KeyDown, {}, 0, key, {}}; }
    static InputEvent KeyUp(KeyCode key) { return {Type::KeyUp, {}, 0, key, {}}; }
    static InputEvent Typed(std::string text) { return {Type::Text, {}, 0, KeyCode::None, std::move(text)}; }
};

}  // namespace engine
