/*
 * Fills a drop-down row with its label, options and starting value, and reads back the chosen
 * text.
 */
#include "game/devtools/DeveloperControlPanelDropDownItem.h"

void DeveloperControlPanelDropDownItem::Initialize(std::function<void(int)> onChange, const std::string& label,
                                                   const std::vector<std::string>& options, int value) {
    if (engine::Text* text = _label.Get()) text->SetText(label);
    DontDestroyObject = true;
    engine::Dropdown* dropdown = _dropdown.Get();
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
    if (onChange) dropdown->onValueChanged.AddListener(std::move(onChange));
    // The callback is already attached here, so a change raised by SetValue reaches it too.
    dropdown->SetValue(value);
    dropdown->RefreshShownValue();
}

std::string DeveloperControlPanelDropDownItem::GetStringValue() const {
    const engine::Dropdown* dropdown = _dropdown.Get();
    if (!dropdown) return {};
    if (const engine::Text* caption = dropdown->CaptionText()) return caption->GetText();
    const auto& options = dropdown->Options();
    const int value = dropdown->Value();
    // Without a caption the option at the current index is used; an index out of range, such as 0
    // in an empty list, gives an empty string.
    return value >= 0 && value < static_cast<int>(options.size()) ? options[static_cast<size_t>(value)].Text
                                                                  : std::string();
}
