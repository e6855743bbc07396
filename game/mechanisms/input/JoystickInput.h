#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

/// An invisible joystick that jumps to wherever the pointer goes down and reports the steering
/// direction of its knob; the axes keep their last values between presses.
class JoystickInput : public engine::Behaviour, public engine::IPointerUpHandler, public engine::IPointerDownHandler {
public:
    /// The first joystick of the loaded scenes, cached.
    static JoystickInput* Instance();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnPointerUp(engine::PointerEventData&) override { UnPress(); }
    void OnPointerDown(engine::PointerEventData&) override { Press(); }

    void Press() { _isPressed = true; }
    /// Only while pressed: the knob goes back to the centre and `Axis` to zero.
    void UnPress();

    float Range() const { return _range; }
    engine::Vector2 Axis() const { return _axis; }
    engine::Vector3 PureAxis() const { return _pureAxis; }
    bool IsPressed() const { return _isPressed; }

    template <class V>
    void Fields(V& v) {
        v("_canvas", _canvas);
        v("_canvasGroup", _canvasGroup);
        v("_handler", _handler);
        v("_range", _range);
        v("_deathZone", _deathZone);
    }

private:
    /// Knob and axes for the pointer at the world point `p` on the canvas.
    void Steer(const engine::Vector3& p);

    inline static engine::Ref<JoystickInput> _instance;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _handler;
    float _range = 0;
    float _deathZone = 10;
    engine::Vector2 _axis;
    engine::Vector3 _pureAxis;
    bool _isPressed = false;
};
