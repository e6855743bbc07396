#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/math/Vector2.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

/// Turns the events of a frame into the state Input reports. Runs first in the frame. The
/// window host (or a script) feeds events at any time; they take effect at the next frame.
/// A press and its release never land in one frame: the release waits for the next, so every
/// press is seen as down, then up.
class InputSystem : public FrameSystem {
public:
    static constexpr int MouseButtonCount = 3;

    InputSystem();
    /// The current world's input, created on first use. Create it before the first frame
    /// (the app host does) rather than from inside another system's phase.
    static InputSystem& Current();

    void Run(FramePhase, float) override { ReadInput(); }
    void ReadInput();

    void Feed(const InputEvent& event);
    /// Plays the script from the next frame on: an entry of frame N comes N frames after this
    /// call (a script played before the first frame counts the run's frames).
    void Play(InputScript script);
    bool IsPlayingScript() const { return _scriptAt < _script.Entries().size(); }

    /// While suspended (a full-screen ad covers the game) the game sees every held key and
    /// button released, the touch cancelled, and nothing more until the last Resume; the
    /// application's pause and focus still come through. Each Suspend takes one Resume.
    void Suspend() { ++_suspended; }
    void Resume() {
        if (_suspended > 0) --_suspended;
    }
    bool IsSuspended() const { return _suspended > 0; }

    Vector2 MousePosition() const { return _mousePosition; }
    bool Key(KeyCode key) const { return Index(key) < KeyCount && _held[Index(key)]; }
    bool KeyDown(KeyCode key) const { return Index(key) < KeyCount && _down[Index(key)]; }
    bool KeyUp(KeyCode key) const { return Index(key) < KeyCount && _up[Index(key)]; }
    bool AnyKey() const { return _held.any(); }
    bool AnyKeyDown() const { return _down.any(); }
    int TouchCount() const { return _touch ? 1 : 0; }
    const std::optional<Touch>& PrimaryTouch() const { return _touch; }
    /// Text typed this frame.
    const std::string& InputString() const { return _text; }

    static KeyCode MouseKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }

private:
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    /// False when the event must wait for the next frame.
    bool Apply(const InputEvent& event);
    void UpdateTouch(Vector2 previousPosition);
    /// Lets only the application's events through and releases whatever is held.
    void Swallow();

    static constexpr size_t KeyCount = static_cast<size_t>(KeyCode::Count);
    std::bitset<KeyCount> _held, _down, _up;
    Vector2 _mousePosition;
    std::optional<Touch> _touch;
    std::string _text;
    std::vector<InputEvent> _queue, _waiting;
    InputScript _script;
    size_t _scriptAt = 0;
    long long _scriptStartFrame = 0;
    int _suspended = 0;
};

}  // namespace engine
