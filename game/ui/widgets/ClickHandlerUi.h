/*
 * Tracks a press on an element and reports it through three callback lists. A press sets the flag,
 * Update signals while it lasts, and lifting the button or leaving the element clears it,
 * whichever comes first.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/EventHandlers.h"

/// Press, release and a held signal once per frame while pressed, each with the mouse button.
class ClickHandlerUi : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerExitHandler {
public:
    // Invoked from Update in each frame of the hold, not once per click.
    engine::CallbackList<engine::KeyCode> OnPointClickEvent;
    engine::CallbackList<engine::KeyCode> OnPointUpEvent;
    engine::CallbackList<engine::KeyCode> OnPointDownEvent;

    bool IsClicked() const { return _isClicked; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override { Release(eventData); }
    void OnPointerExit(engine::PointerEventData& eventData) override { Release(eventData); }

    template <class V>
    void Fields(V& v) {
        v("OnPointClickEvent", OnPointClickEvent);
        v("OnPointUpEvent", OnPointUpEvent);
        v("OnPointDownEvent", OnPointDownEvent);
    }

    void Update() override;

private:
    void Release(const engine::PointerEventData& eventData);

    bool _isClicked = false;
    // The button of the latest press or release; None until the first press.
    engine::KeyCode _clickButton = engine::KeyCode::None;
};
