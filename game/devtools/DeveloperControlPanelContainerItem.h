#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/devtools/DeveloperControlPanelItem.h"

/// A text row of the developer panel, optionally holding an object below its label.
class DeveloperControlPanelContainerItem : public DeveloperControlPanelItem {
public:
    engine::Ref<engine::Transform> Container;

    /// The object moves under `Container`, keeping its world placement.
    void Initialize(const std::string& txt, engine::GameObject* obj) {
        SetText(txt);
        if (obj && Container) obj->GetTransform().SetParent(Container.Get(), true);
    }
    void Initialize(const std::string& txt) { SetText(txt); }
    void SetText(const std::string& getMarker) {
        if (engine::Text* text = _label.Get()) text->SetText(getMarker);
    }
    std::string GetText() const { return _label ? _label->GetText() : std::string(); }

    template <class V>
    void Fields(V& v) {
        DeveloperControlPanelItem::Fields(v);
        v("Container", Container);
        v("_label", _label);
    }

private:
    engine::Ref<engine::Text> _label;
};
