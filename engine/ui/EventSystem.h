#pragma once

#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputPointerSource.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerSource.h"

namespace engine {

/// Sends the pointer to the UI, right after input is read: raycasts every screen-space canvas
/// (a camera canvas through its camera; overlays over camera canvases, a later camera's over
/// an earlier one's), then by sorting order, then hierarchy order (within a canvas the last
/// drawn is on top), and delivers enter, exit, down, up, click and drag events to the
/// handlers, bubbling to parents.
/// It also keeps the selected object. Handlers may destroy objects: every step re-checks.
class EventSystem : public FrameSystem {
public:
    /// After the input system.
    void Run(FramePhase, float) override { ReadInput(); }
    void ReadInput();
    void OnWorldClearing() override;

    /// The current world's event system.
    static EventSystem& Current();

    /// The input layer's pointer unless set; null stops the pointers (a source set here must
    /// outlive its use).
    void SetPointerSource(IPointerSource* source) { _source = source; }
    IPointerSource* PointerSource() const { return _source; }
    /// Movement before a press becomes a drag, in pixels.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    /// Every UI element under the screen point, top first. Reuses `out`.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out);
    /// The pointer (any pointer when -1) is over a UI element that takes raycasts.
    bool IsPointerOverGameObject(int pointerId = -1);

    GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    /// Deselects the old object and selects the new one (their select handlers hear it).
    void SetSelectedGameObject(GameObject* selected);

    /// The state of a pointer seen this run; null for an unknown id.
    const PointerEventData* GetPointerData(int pointerId) const;

    /// The nearest object at or above `start` with a component implementing T.
    template <class T>
    static GameObject* GetEventHandler(GameObject* start);
    /// Calls `call` on every enabled component of `target` implementing T; false when none.
    template <class T, class Call>
    static bool Execute(GameObject* target, Call call);

private:
    PointerEventData& DataFor(int pointerId);
    void ProcessPointer(const PointerState& state);
    void ProcessPress(PointerEventData& data, const Ref<GameObject>& over);
    void ProcessRelease(PointerEventData& data, const Ref<GameObject>& over);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* entered);
    void CollectCanvases();
    /// `point` is in the canvas's world space; `hit` holds what every result of it shares.
    void WalkGraphics(Transform& node, Vector2 point, const RaycastResult& hit, int& depth,
                      std::vector<RaycastResult>& out);
    void LeaveAll(PointerEventData& data);

    InputPointerSource _input;
    IPointerSource* _source = &_input;
    float _dragThreshold = 10.0f;
    Ref<GameObject> _selected;
    std::vector<PointerEventData> _pointers;
    std::vector<bool> _seen;
    std::vector<RaycastResult> _hits;
    std::vector<Canvas*> _roots;
};

template <class T>
GameObject* EventSystem::GetEventHandler(GameObject* start) {
    for (Transform* t = start ? &start->GetTransform() : nullptr; t; t = t->Parent()) {
        for (const auto& component : t->GetGameObject().Components())
            if (dynamic_cast<T*>(component.get()) && component->IsActiveAndEnabled()) return &t->GetGameObject();
    }
    return nullptr;
}

template <class T, class Call>
bool EventSystem::Execute(GameObject* target, Call call) {
    if (!target) return false;
    Ref<GameObject> alive(target);
    bool handled = false;
    // By index, re-checked: a handler may add or destroy components or the object itself.
    for (size_t i = 0; alive && i < target->Components().size(); ++i) {
        Component* component = target->Components()[i].get();
        T* handler = dynamic_cast<T*>(component);
        if (!handler || !component->IsActiveAndEnabled() || component->IsDestroying()) continue;
        call(*handler);
        handled = true;
    }
    return handled;
}

}  // namespace engine
