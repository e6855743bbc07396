#pragma once

#include "engine/core/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A control that fires `onClick` when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    CallbackList<> onClick;

    /// Clicks it from code (nothing when inactive or not interactable).
    void Press();
    void OnPointerClick(PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("onClick", onClick);
    }
};

}  // namespace engine
