/*
 * Turns pointer events into press, held and release signals, with one flag marking the span
 * between press and release.
 */
#include "game/ui/widgets/ClickHandlerUi.h"

#include "engine/ui/PointerEventData.h"

namespace {
engine::KeyCode KeyOf(const engine::PointerEventData& eventData) {
    // Every button but the left, the middle one included, is reported as Mouse1.
    return eventData.Button == engine::PointerButton::Left ? engine::KeyCode::Mouse0 : engine::KeyCode::Mouse1;
}
}  // namespace

void ClickHandlerUi::OnPointerDown(engine::PointerEventData& eventData) {
    _clickButton = KeyOf(eventData);
    _isClicked = true;
    OnPointDownEvent.Invoke(_clickButton);
}

void ClickHandlerUi::Release(const engine::PointerEventData& eventData) {
    // Lifting the button after leaving the element finds the flag cleared, so one press gives one
    // release signal.
    if (!_isClicked) return;
    _isClicked = false;
    _clickButton = KeyOf(eventData);
    OnPointUpEvent.Invoke(_clickButton);
}

void ClickHandlerUi::Update() {
    if (_isClicked) OnPointClickEvent.Invoke(_clickButton);
}
