#include "engine/ui/Button.h"

#include "engine/serial/ComponentTypes.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
namespace {
const bool registered = (ComponentTypes::Register<Button>("Button").Op("Press", &Button::Press), true);
}  // namespace

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button == PointerButton::Left) Press();
}

}  // namespace engine
