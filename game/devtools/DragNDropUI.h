#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

/// Drag and drop of a UI element: while active, a press shifts it by `_offset` and a drag moves
/// it with the pointer in canvas units. A drag that began while inactive moves nothing to its end.
class DragNDropUI : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    std::function<void()> OnDragStart;
    std::function<void()> OnDragEnd;
    std::function<void()> OnClick;
    std::function<void()> OnClickUp;

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { _isActive = active; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        v("_isActive", _isActive);
        v("_offset", _offset);
    }

protected:
    void Start() override;

    bool _isActive = false;
    engine::Vector2 _offset;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Canvas> _canvas;
    bool _canDrag = true;
};

/// The scene debugger's open button: it finds the main camera when a drag begins.
class SceneDebugerDragNDrop : public DragNDropUI {
public:
    void OnBeginDrag(engine::PointerEventData& eventData) override;
};
