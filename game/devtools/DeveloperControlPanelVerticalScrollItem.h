#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

/// A column of the developer panel: a vertical scroll view whose content holds the items.
class DeveloperControlPanelVerticalScrollItem : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Content;
    /// The column's position among the left panel's columns, kept every frame.
    int Index = 0;

    void Update() override { Index = GetTransform().GetSiblingIndex(); }

    template <class V>
    void Fields(V& v) {
        v("Content", Content);
        v("Index", Index);
    }
};
