/*
 * Turns pointer events into callbacks and anchored-position moves. Start caches the rect and the
 * parent canvas the handlers read, and _canDrag, settled when a drag begins, decides whether that
 * drag's later events count.
 */
#include "game/devtools/DragNDropUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"

void DragNDropUI::Start() {
    _rectTransform.Reset(GetGameObject().GetComponent<engine::RectTransform>());
    _canvas.Reset(GetGameObject().GetComponentInParent<engine::Canvas>());
}

void DragNDropUI::OnPointerDown(engine::PointerEventData&) {
    if (!_isActive) return;
    if (OnClick) OnClick();
    if (engine::RectTransform* rect = _rectTransform.Get())
        rect->SetAnchoredPosition(rect->AnchoredPosition() + _offset);
}

void DragNDropUI::OnPointerUp(engine::PointerEventData&) {
    if (_isActive && OnClickUp) OnClickUp();
}

void DragNDropUI::OnBeginDrag(engine::PointerEventData&) {
    if (!_isActive) {
        // Bars the whole drag, even if the element becomes active midway; OnEndDrag lifts the bar.
        _canDrag = false;
        return;
    }
    if (OnDragStart) OnDragStart();
}

void DragNDropUI::OnDrag(engine::PointerEventData& eventData) {
    if (!_isActive || !_canDrag) return;
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    // The delta is divided by the canvas scale: at scale 2, a delta of 10 moves the element by 5.
    const float scale = _canvas && _canvas->ScaleFactor() > 0 ? _canvas->ScaleFactor() : 1.0f;
    rect->SetAnchoredPosition(rect->AnchoredPosition() + eventData.Delta / scale);
}

void DragNDropUI::OnEndDrag(engine::PointerEventData&) {
    if (_isActive && _canDrag) {
        if (OnDragEnd) OnDragEnd();
    } else {
        _canDrag = true;
    }
}

void SceneDebugerDragNDrop::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!_mainCamera) _mainCamera.Reset(engine::Camera::Main());
    DragNDropUI::OnBeginDrag(eventData);
}
