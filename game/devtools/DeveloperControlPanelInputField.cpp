/*
 * Sets the field's text first and swaps the change listener after, so the initial text is not
 * reported to the new onChange.
 */
#include "game/devtools/DeveloperControlPanelInputField.h"

void DeveloperControlPanelInputField::Initialize(std::function<void(std::string)> onChange, const std::string& label) {
    DontDestroyObject = true;
    engine::InputField* field = _inputField.Get();
    if (!field) return;
    field->SetText(label);
    if (_change >= 0) field->onValueChanged.RemoveListener(_change);
    _change = -1;
    if (onChange) _change = field->onValueChanged.AddListener(std::move(onChange));
}
