#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/input/IPointerColliderHandler.h"

/// Turns the pointer events on its own volume into two scene callback lists: `OnDrag` every
/// frame of a hold that began on it, `OnDragEnd` when the pointer enters, leaves or releases.
class DragEventHandler : public engine::Behaviour, public engine::IPointerColliderHandler {
public:
    void OnMouseDrag() override { OnDrag.Invoke(); }
    void OnMouseEnter() override { OnDragEnd.Invoke(); }
    void OnMouseExit() override { OnDragEnd.Invoke(); }
    void OnMouseUp() override { OnDragEnd.Invoke(); }

    engine::CallbackList<> OnDrag;
    engine::CallbackList<> OnDragEnd;

    template <class V>
    void Fields(V& v) {
        v("OnDrag", OnDrag);
        v("OnDragEnd", OnDragEnd);
    }
};

/// A button's click sound, kept for authoring; a press on it does nothing.
class GameButton : public engine::Behaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("_click", _click);
        v("_isClicked", _isClicked);
    }

private:
    std::shared_ptr<engine::AudioClip> _click;
    bool _isClicked = false;
};
