/*
 * Tracks pointer and selection flags and derives the control's state from them when asked, so a
 * change in a canvas group shows at the next query.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(GetTransform()); }

// The order is the priority: a selected control under the pointer reports Selected, not
// Highlighted.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (_pressed) return State::Pressed;
    if (_selected) return State::Selected;
    return _hovered ? State::Highlighted : State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    EventSystem::Current().SetSelectedGameObject(&GetGameObject());
    _pressed = true;
}

void Selectable::OnPointerUp(PointerEventData&) { _pressed = false; }
void Selectable::OnPointerEnter(PointerEventData&) { _hovered = true; }
void Selectable::OnPointerExit(PointerEventData&) { _hovered = false; }

// Selection is left alone; OnDeselect clears it.
void Selectable::OnDisable() { _pressed = _hovered = false; }

}  // namespace engine
