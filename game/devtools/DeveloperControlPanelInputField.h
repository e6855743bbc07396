/*
 * Gives developer-panel code a text field whose text and colour can be set through null-checked
 * references: with no field set, GetText returns an empty string and the setters do nothing.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/devtools/DeveloperControlPanelItem.h"

/// A single-line text field; it survives the replacement of its column.
class DeveloperControlPanelInputField : public DeveloperControlPanelItem {
public:
    /// `label` is the field's initial text ("500"); every edit reaches onChange.
    void Initialize(std::function<void(std::string)> onChange, const std::string& label);
    std::string GetText() const { return _inputField ? _inputField->GetText() : std::string(); }
    void SetText(const std::string& text) {
        if (engine::InputField* field = _inputField.Get()) field->SetText(text);
    }
    // Needs the field's text component as well; without it the colour is dropped.
    void SetTextColor(const engine::Color& color) {
        if (engine::InputField* field = _inputField.Get(); field && field->TextComponent())
            field->TextComponent()->SetColor(color);
    }
    engine::InputField* GetInputField() const { return _inputField.Get(); }

    template <class V>
    void Fields(V& v) {
        DeveloperControlPanelItem::Fields(v);
        v("_inputField", _inputField);
    }

private:
    engine::Ref<engine::InputField> _inputField;
    // The id of the listener attached by the last Initialize, or -1 for none.
    int _change = -1;
};
