#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/devtools/DeveloperControlPanelVerticalScrollItem.h"

/// An item of the developer panel's columns. A marked item (`DontDestroyObject`) is parked under
/// the console's holder instead of destroyed when its column is replaced.
class DeveloperControlPanelItem : public engine::Behaviour {
public:
    /// The column that holds the item; set when a column takes it.
    engine::Ref<DeveloperControlPanelVerticalScrollItem> VerticalScroll;
    bool DontDestroyObject = false;

    void SetVerticalScroll(DeveloperControlPanelVerticalScrollItem* item) { VerticalScroll.Reset(item); }

    template <class V>
    void Fields(V& v) {
        v("VerticalScroll", VerticalScroll);
        v("DontDestroyObject", DontDestroyObject);
    }
};
