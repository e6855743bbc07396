#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

/// Base of the controls: interactable or not (its own flag and the canvas groups above),
/// highlighted while the pointer is over it, pressed while held, selected by a press.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Its own flag and every canvas group above allow interaction.
    bool IsInteractable() const;
    State CurrentState() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override { _selected = true; }
    void OnDeselect() override { _selected = false; }
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_interactable", _interactable);
    }

private:
    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
    bool _selected = false;
};

}  // namespace engine
