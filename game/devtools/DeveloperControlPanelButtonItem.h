/*
 * Declares a developer-panel row whose label and click action are set together by Initialize, in a
 * form whose action takes nothing or one that takes the item itself.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/devtools/DeveloperControlPanelItem.h"

/// A labelled button; a new Initialize replaces the click action of the last one.
class DeveloperControlPanelButtonItem : public DeveloperControlPanelItem {
public:
    void Initialize(std::function<void()> onClick, const std::string& label);
    void Initialize(std::function<void(DeveloperControlPanelButtonItem*)> onClick, const std::string& label);
    std::string GetText() const;

    engine::Button* GetButton() const { return _button.Get(); }

    template <class V>
    void Fields(V& v) {
        DeveloperControlPanelItem::Fields(v);
        v("_button", _button);
        v("_label", _label);
    }

private:
    void SetClick(std::function<void()> onClick);
    void SetLabel(const std::string& label);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _label;
    // The id SetClick got from AddListener, or -1 for none; the next SetClick needs it to remove
    // that listener.
    int _click = -1;
};
