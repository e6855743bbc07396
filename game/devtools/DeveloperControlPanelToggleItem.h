#pragma once

#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/devtools/DeveloperControlPanelItem.h"

/// A labelled toggle; it survives the replacement of its column.
class DeveloperControlPanelToggleItem : public DeveloperControlPanelItem {
public:
    /// The state is set before the new callback is attached, so the default is not reported.
    void Initialize(std::function<void(bool)> onChange, const std::string& label, bool defaultVal);
    bool Status() const { return _toggle && _toggle->IsOn(); }
    engine::Toggle* GetToggle() const { return _toggle.Get(); }

    template <class V>
    void Fields(V& v) {
        DeveloperControlPanelItem::Fields(v);
        v("_toggle", _toggle);
        v("_label", _label);
    }

private:
    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::Text> _label;
    int _change = -1;
};
