/*
 * Turns the held pointer into a knob offset and two axes. A press moves the whole joystick to the
 * pointer, and in later frames Steer measures the pointer from there. Releases arrive both through
 * Update's polling and through the UI handler's UnPress, which share `_isPressed`.
 */
#include "game/mechanisms/input/JoystickInput.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/utils/Utils.h"

JoystickInput* JoystickInput::Instance() {
    if (!_instance) _instance.Reset(engine::FindObjectOfType<JoystickInput>());
    return _instance.Get();
}

void JoystickInput::Awake() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0);
}

void JoystickInput::OnDestroy() {
    if (_instance == this) _instance.Reset();
}

void JoystickInput::UnPress() {
    if (!_isPressed) return;
    _isPressed = false;
    _axis = {};
    if (_handler) _handler->GetTransform().SetLocalPosition({});
}

void JoystickInput::Update() {
    const engine::Canvas* canvas = _canvas.Get();
    if (engine::Input::GetMouseButtonDown(0)) {
        if (canvas) GetTransform().SetPosition(Utils::ScreenToUISpace(*canvas, engine::Input::MousePosition()));
        _isPressed = true;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        // Only the flag is cleared here. An UnPress arriving afterwards returns early, so the knob
        // and axes keep their last values.
        _isPressed = false;
    } else if (_isPressed && canvas) {
        Steer(Utils::ScreenToUISpace(*canvas, engine::Input::MousePosition()));
    }
}

void JoystickInput::Steer(const engine::Vector3& p) {
    engine::Transform& self = GetTransform();
    const engine::Vector3 toPointer = p - self.Position();
    const float distance = toPointer.Magnitude();
    const engine::Vector3 dir = distance > 1e-5f ? toPointer / distance : engine::Vector3();
    const engine::Transform* parent = self.Parent();
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(p) : p;
    // The direction comes from world space but the length from the parent's space, where the knob
    // is placed and the range is measured.
    const float d = std::min(engine::Vector3::Distance(self.LocalPosition(), local), _range);
    const engine::Vector3 knob = dir * d;
    if (_handler) _handler->GetTransform().SetLocalPosition(knob);
    const float m = knob.Magnitude();
    // With a range of 100, a pointer 150 to the right gives (1, 0) on both axes; at 50 the pure
    // axis is (0.5, 0) while `_axis` stays (1, 0). The range check prevents a division by zero.
    if (m > _deathZone && _range > 0) {
        _pureAxis = {dir.x * m / _range, dir.y * m / _range, 0};
        const engine::Vector2 flat(_pureAxis.x, _pureAxis.y);
        const float length = flat.Magnitude();
        _axis = length > 1e-5f ? flat / length : engine::Vector2();
    } else {
        _axis = {};
        _pureAxis = {};
    }
}
