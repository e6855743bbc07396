/*
 * Sets a toggle row's label and state, then swaps its change listener, removing the one from the
 * previous Initialize so that at most one of this item's stays attached.
 */
#include "game/devtools/DeveloperControlPanelToggleItem.h"

void DeveloperControlPanelToggleItem::Initialize(std::function<void(bool)> onChange, const std::string& label,
                                                 bool defaultVal) {
    if (engine::Text* text = _label.Get()) text->SetText(label);
    DontDestroyObject = true;
    engine::Toggle* toggle = _toggle.Get();
    if (!toggle) return;
    toggle->SetIsOn(defaultVal);
    if (_change >= 0) toggle->onValueChanged.RemoveListener(_change);
    _change = -1;
    if (onChange) _change = toggle->onValueChanged.AddListener(std::move(onChange));
}
