#pragma once

#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Canvas;
class RectTransform;
class Text;

/// A control showing one option of a list. A click opens the list: a copy of its template
/// (`_template`, else a child named "Template") with a row per option made from the
/// template's item (the first toggle in it), or, without a template, plain rows of the
/// options' texts below the control. The list draws over the rest of the screen; a row's
/// click chooses its option, a click anywhere else closes the list. `onValueChanged` fires
/// with the new index.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    /// The open list's sorting order; what catches clicks outside it sits just below.
    static constexpr int ListSortingOrder = 30000;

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
    /// The list's template, inactive in the scene; null makes plain rows.
    RectTransform* Template() const;
    void SetTemplate(RectTransform* list);
    /// The template's text that a row shows its option in (else the item's first text).
    Text* ItemText() const { return _itemText.Get(); }
    void SetItemText(Text* text) { _itemText.Reset(text); }

    bool IsExpanded() const { return _expanded; }
    /// The open list's object, null while closed (or with no canvas to show it on).
    GameObject* List() const { return _list.Get(); }
    void Show();
    void Hide();
    /// Chooses an option of the open list and closes it.
    void Choose(int index);

    void OnPointerClick(PointerEventData& eventData) override;
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("_template", _template);
        v("_itemText", _itemText);
        v("_options", _options);
        v("_value", _value);
        v("_captionText", _captionText);
        v("onValueChanged", onValueChanged);
    }

private:
    void Set(int value, bool notify);
    GameObject* ListFromTemplate(RectTransform& list);
    GameObject* PlainList(RectTransform& control);
    GameObject* Blocker(Canvas& root);

    std::vector<OptionData> _options;
    int _value = 0;
    Ref<Text> _captionText;
    Ref<RectTransform> _template;
    Ref<Text> _itemText;
    bool _expanded = false;
    Ref<GameObject> _list;
    Ref<GameObject> _blocker;
};

}  // namespace engine
