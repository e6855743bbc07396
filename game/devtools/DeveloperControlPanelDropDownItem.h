#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/devtools/DeveloperControlPanelItem.h"

/// A labelled drop-down of texts; it survives the replacement of its column. Each Initialize adds
/// its callback to the earlier ones.
class DeveloperControlPanelDropDownItem : public DeveloperControlPanelItem {
public:
    void Initialize(std::function<void(int)> onChange, const std::string& label,
                    const std::vector<std::string>& options, int value);
    int GetIntValue() const { return _dropdown ? _dropdown->Value() : 0; }
    /// The caption, that is the chosen option's text.
    std::string GetStringValue() const;
    void SetValue(int val) {
        if (engine::Dropdown* dropdown = _dropdown.Get()) dropdown->SetValue(val);
    }
    engine::Dropdown* GetDropdown() const { return _dropdown.Get(); }

    template <class V>
    void Fields(V& v) {
        DeveloperControlPanelItem::Fields(v);
        v("_dropdown", _dropdown);
        v("_label", _label);
    }

private:
    engine::Ref<engine::Dropdown> _dropdown;
    engine::Ref<engine::Text> _label;
};
