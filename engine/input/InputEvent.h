#pragma once

#include <string>

#include "engine/core/math/Vector2.h"
#include "engine/input/KeyCode.h"

namespace engine {

/// One thing the window host or a script reports. Positions are pixels from the bottom-left.
/// Pause and Focus are the application's: the game went to the background (or came back) and
/// lost (or regained) the focus; `on` says which.
struct InputEvent {
    enum class Type { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, Text, Pause, Focus };

    Type type = Type::PointerMove;
    Vector2 position;
    /// Mouse button 0 (the finger), 1 or 2.
    int button = 0;
    KeyCode key = KeyCode::None;
    std::string text;
    bool on = false;

    static InputEvent PointerDown(Vector2 at, int button = 0) { return {Type::PointerDown, at, button, {}, {}, false}; }
    static InputEvent PointerUp(Vector2 at, int button = 0) { return {Type::PointerUp, at, button, {}, {}, false}; }
    static InputEvent PointerMove(Vector2 at) { return {Type::PointerMove, at, 0, {}, {}, false}; }
    static InputEvent KeyDown(KeyCode key) { return {Type::KeyDown, {}, 0, key, {}, false}; }
    static InputEvent KeyUp(KeyCode key) { return {Type::KeyUp, {}, 0, key, {}, false}; }
    static InputEvent Typed(std::string text) { return {Type::Text, {}, 0, KeyCode::None, std::move(text), false}; }
    static InputEvent Paused(bool paused) { return {Type::Pause, {}, 0, KeyCode::None, {}, paused}; }
    static InputEvent Focused(bool focused) { return {Type::Focus, {}, 0, KeyCode::None, {}, focused}; }
};

}  // namespace engine
