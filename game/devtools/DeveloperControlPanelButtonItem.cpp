/*
 * Sets a button row's label and click action; both Initialize forms go through SetClick, so the
 * item keeps at most one listener on its button.
 */
#include "game/devtools/DeveloperControlPanelButtonItem.h"

void DeveloperControlPanelButtonItem::Initialize(std::function<void()> onClick, const std::string& label) {
    SetLabel(label);
    SetClick(std::move(onClick));
}

void DeveloperControlPanelButtonItem::Initialize(std::function<void(DeveloperControlPanelButtonItem*)> onClick,
                                                 const std::string& label) {
    SetLabel(label);
    if (!onClick) return SetClick(nullptr);
    // The Ref is tested on each click, so onClick is called only with a non-null item.
    SetClick([self = engine::Ref<DeveloperControlPanelButtonItem>(this), onClick = std::move(onClick)] {
        if (self) onClick(self.Get());
    });
}

std::string DeveloperControlPanelButtonItem::GetText() const { return _label ? _label->GetText() : std::string(); }

void DeveloperControlPanelButtonItem::SetClick(std::function<void()> onClick) {
    engine::Button* button = _button.Get();
    if (!button) return;
    if (_click >= 0) button->onClick.RemoveListener(_click);
    // -1 means no listener: a null onClick ends here and leaves the button without this item's
    // action.
    _click = -1;
    if (onClick) _click = button->onClick.AddListener(std::move(onClick));
}

void DeveloperControlPanelButtonItem::SetLabel(const std::string& label) {
    if (engine::Text* text = _label.Get()) text->SetText(label);
}
