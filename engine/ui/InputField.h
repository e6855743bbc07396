#pragma once

#include <string>
#include <string_view>

#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

/// A single-line text input. A click focuses it; typed text arrives through `ProcessText`
/// (the input layer forwards the keyboard); losing focus ends the edit.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    CallbackList<std::string> onValueChanged;
    CallbackList<std::string> onEndEdit;

    const std::string& GetText() const { return _text; }
    /// Fires onValueChanged when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type) { _contentType = type; }
    /// 0: no limit (counted in characters).
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    /// Ends the edit: onEndEdit fires with the text.
    void DeactivateInputField();
    /// Typed characters while focused; those the content type refuses are dropped.
    void ProcessText(std::string_view typed);
    /// Removes the last character while focused.
    void Backspace();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect() override;
    void Start() override { ShowText(); }

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("_text", _text);
        v("_textComponent", _textComponent);
        v("_contentType", _contentType);
        v("_characterLimit", _characterLimit);
        v("onValueChanged", onValueChanged);
        v("onEndEdit", onEndEdit);
    }

private:
    void Set(std::string text, bool notify);
    bool Accepts(char c) const;
    void ShowText();

    std::string _text;
    Ref<Text> _textComponent;
    ContentType _contentType = ContentType::Standard;
    int _characterLimit = 0;
    bool _focused = false;
};

}  // namespace engine
