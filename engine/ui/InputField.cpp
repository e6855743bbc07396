/*
 * Holds the text of an input field and edits it at its end while the field has focus. Typing,
 * deleting and the setters all go through Set, which stores the text, updates the shown Text and
 * then notifies. A left click takes focus and selects the object in the EventSystem; deselection
 * comes back through OnDeselect and ends the edit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Drops the last UTF-8 character.
void PopCharacter(std::string& text) {
    // Continuation bytes have the form 10xxxxxx, so bytes are removed until one without it goes:
    // for C3 A9, first A9, then C3.
    while (!text.empty()) {
        const unsigned char last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((last & 0xC0) != 0x80) return;
    }
}
}  // namespace

void InputField::SetText(std::string text) { Set(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::Set(std::string text, bool notify) {
    // Unchanged text stops here, so listeners are not called for an edit without effect.
    if (text == _text) return;
    _text = std::move(text);
    ShowText();
    if (notify) onValueChanged.Invoke(_text);
}

void InputField::SetTextComponent(Text* text) {
    _textComponent.Reset(text);
    ShowText();
}

void InputField::ShowText() {
    if (Text* shown = _textComponent.Get()) shown->SetText(_text);
}

bool InputField::Accepts(char c) const {
    switch (_contentType) {
        case ContentType::Standard: return c != '\n' && c != '\r';
        case ContentType::IntegerNumber: return (c >= '0' && c <= '9') || (c == '-' && _text.empty());
        case ContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || (c == '-' && _text.empty()) ||
                   (c == '.' && _text.find('.') == std::string::npos);
    }
    return false;
}

void InputField::ProcessText(std::string_view typed) {
    if (!_focused) return;
    std::string text = _text;
    int length = RichText::Utf16Length(text);
    bool keep = false;  // whether the character the next continuation bytes belong to is kept
    for (char c : typed) {
        // Only the first byte of a character is judged; its continuation bytes follow that
        // verdict, so no character is split.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            if (_characterLimit > 0 && length >= _characterLimit) break;
            keep = Accepts(c);
            length += keep;
        }
        if (keep) text += c;
    }
    // The typed run is applied in one go, giving at most one onValueChanged per call.
    Set(std::move(text), true);
}

void InputField::Backspace() {
    if (!_focused || _text.empty()) return;
    std::string text = _text;
    PopCharacter(text);
    Set(std::move(text), true);
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    _focused = true;
    EventSystem::Current().SetSelectedGameObject(&GetGameObject());
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the callback, so a handler that deactivates the field again returns at once
    // and onEndEdit fires once per edit.
    _focused = false;
    onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button == PointerButton::Left) ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

}  // namespace engine
