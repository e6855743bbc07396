/*
 * Turns queued events into per-frame key, text, pointer and touch state. Feed only queues.
 * ReadInput adds the script entries that are due, moves everything behind the events held back
 * earlier and applies them in order until Apply refuses one. UpdateTouch then derives the touch
 * from the button bits, so it must run after the events. While suspended, Swallow takes the place
 * of both steps.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/World.h"
#include "engine/input/PointerColliderSystem.h"

namespace engine {

InputSystem::InputSystem() {
    // Pointer events on colliders come with input.
    World::Current().System<PointerColliderSystem>();
}

InputSystem& InputSystem::Current() { return World::Current().System<InputSystem>(); }

void InputSystem::Feed(const InputEvent& event) { _queue.push_back(event); }

void InputSystem::Play(InputScript script) {
    _script = std::move(script);
    _scriptAt = 0;
    // Entry frames are relative to this count: a script started at FrameCount 100 has its frame 12
    // entry queued when FrameCount reaches 112.
    _scriptStartFrame = World::Current().Time().FrameCount;
}

void InputSystem::ReadInput() {
    // Down and up bits and text last one frame, while _held carries over.
    _down.reset();
    _up.reset();
    _text.clear();
    const long long frame = World::Current().Time().FrameCount - _scriptStartFrame;
    const auto& entries = _script.Entries();
    while (_scriptAt < entries.size() && entries[_scriptAt].frame <= frame)
        _queue.push_back(entries[_scriptAt++].event);

    // Taken before any event moves the pointer, so the touch delta spans all of this frame's
    // moves.
    const Vector2 previous = _mousePosition;
    // Events held back last frame come first, in their order.
    _waiting.insert(_waiting.end(), _queue.begin(), _queue.end());
    _queue.clear();
    if (_suspended > 0) {
        Swallow();
        return;
    }
    // Stops at the first refused event; everything behind it waits too, even for other keys, which
    // keeps the order of input.
    size_t applied = 0;
    while (applied < _waiting.size() && Apply(_waiting[applied])) ++applied;
    _waiting.erase(_waiting.begin(), _waiting.begin() + static_cast<std::ptrdiff_t>(applied));
    UpdateTouch(previous);
}

bool InputSystem::Apply(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::Pause: World::Current().Pause(event.on); return true;
        case InputEvent::Type::Focus: World::Current().Focus(event.on); return true;
        case InputEvent::Type::PointerMove: _mousePosition = event.position; return true;
        case InputEvent::Type::Text: _text += event.text; return true;
        case InputEvent::Type::PointerDown:
        case InputEvent::Type::PointerUp: {
            // Unknown buttons count as handled, since returning false would block the queue for
            // good.
            if (event.button < 0 || event.button >= MouseButtonCount) return true;
            const size_t key = Index(MouseKey(event.button));
            const bool down = event.type == InputEvent::Type::PointerDown;
            if (down == _held[key]) return true;  // a repeat of the state we are in
            // With Space pressed and released in one batch, the press sets _down, so the release
            // is refused here or in the key case below and applied next frame, once _down is
            // cleared. A press after a release waits likewise.
            if (down ? _up[key] : _down[key]) return false;
            _mousePosition = event.position;
            _held[key] = down;
            (down ? _down : _up)[key] = true;
            return true;
        }
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::KeyUp: {
            const size_t key = Index(event.key);
            if (event.key == KeyCode::None || key >= KeyCount) return true;
            const bool down = event.type == InputEvent::Type::KeyDown;
            if (down == _held[key]) return true;
            if (down ? _up[key] : _down[key]) return false;
            _held[key] = down;
            (down ? _down : _up)[key] = true;
            return true;
        }
    }
    return true;
}

void InputSystem::Swallow() {
    for (const InputEvent& event : _waiting)
        if (event.type == InputEvent::Type::Pause || event.type == InputEvent::Type::Focus) Apply(event);
    _waiting.clear();
    const bool wasTouching = _held[Index(KeyCode::Mouse0)];
    // Held keys report one release; on the next suspended frame _held is already empty, so _up is
    // too.
    _up = _held;
    _held.reset();
    // Canceled likewise shows for a single frame, then the touch is reset.
    if (wasTouching && _touch) {
        _touch->phase = TouchPhase::Canceled;
        _touch->deltaPosition = Vector2();
    } else {
        _touch.reset();
    }
}

void InputSystem::UpdateTouch(Vector2 previousPosition) {
    const size_t finger = Index(KeyCode::Mouse0);
    if (_down[finger]) {
        // A new touch has no delta, even if the pointer jumped to reach it.
        _touch = Touch{0, _mousePosition, Vector2(), TouchPhase::Began};
    } else if (_up[finger]) {
        _touch = Touch{0, _mousePosition, _mousePosition - previousPosition, TouchPhase::Ended};
    } else if (_held[finger]) {
        const Vector2 delta = _mousePosition - previousPosition;
        _touch = Touch{0, _mousePosition, delta, delta == Vector2() ? TouchPhase::Stationary : TouchPhase::Moved};
    } else {
        _touch.reset();
    }
}

}  // namespace engine
