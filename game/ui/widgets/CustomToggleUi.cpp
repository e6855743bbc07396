#include "game/ui/widgets/CustomToggleUi.h"

#include "engine/core/GameObject.h"

void CustomToggleUi::OnEnable() {
    engine::Toggle::OnEnable();
    if (_listener == 0) _listener = onValueChanged.AddListener([this](bool on) { OnChange(on); });
    OnChange(IsOn());
}

void CustomToggleUi::OnDisable() {
    engine::Toggle::OnDisable();
    onValueChanged.RemoveListener(_listener);
    _listener = 0;
}

void CustomToggleUi::OnChange(bool) {
    // From the toggle's state, which a listener before this one may have changed again.
    if (Enable) Enable->SetActive(IsOn());
    if (Disable) Disable->SetActive(!IsOn());
}
