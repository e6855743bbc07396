#pragma once

#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

/// A control showing one option of a list; clicking opens the list (the drawing layer shows
/// it), choosing an option closes it. `onValueChanged` fires with the new index.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string Text;
        /// An optional image's asset path.
        std::string Image;

        template <class V>
        void Fields(V& v) {
            v("text", Text);
            v("image", Image);
        }
    };

    CallbackList<int> onValueChanged;

    const std::vector<OptionData>& Options() const { return _options; }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    int Value() const { return _value; }
    /// Clamped to the options; fires when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    /// The caption text showing the chosen option.
    Text* CaptionText() const { return _captionText.Get(); }
    void SetCaptionText(Text* text);
    /// Writes the chosen option into the caption.
    void RefreshShownValue();

    bool IsExpanded() const { return _expanded; }
    void Show();
    void Hide();
    /// Chooses an option of the open list and closes it.
    void Choose(int index);

    void OnPointerClick(PointerEventData& eventData) override;
    void Start() override { RefreshShownValue(); }

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("_options", _options);
        v("_value", _value);
        v("_captionText", _captionText);
        v("onValueChanged", onValueChanged);
    }

private:
    void Set(int value, bool notify);

    std::vector<OptionData> _options;
    int _value = 0;
    Ref<Text> _captionText;
    bool _expanded = false;
};

}  // namespace engine
