#include "engine/ui/Dropdown.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) _options.push_back({text, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
    value = _options.empty() ? 0 : Mathf::Clamp(value, 0, static_cast<int>(_options.size()) - 1);
    const bool changed = value != _value;
    _value = value;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Dropdown::SetCaptionText(Text* text) {
    _captionText.Reset(text);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = _captionText.Get();
    if (!caption) return;
    caption->SetText(_options.empty() ? std::string() : _options[static_cast<size_t>(_value)].Text);
}

void Dropdown::Show() {
    if (IsActiveAndEnabled() && IsInteractable() && !_options.empty()) _expanded = true;
}

void Dropdown::Hide() { _expanded = false; }

void Dropdown::Choose(int index) {
    if (!_expanded) return;
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != PointerButton::Left) return;
    if (_expanded) Hide();
    else Show();
}

}  // namespace engine
