/*
 * Places items in the world in two steps: virtual canvas units are scaled to screen pixels, then
 * the camera turns those into a world point. Init either adopts the main camera or, once a camera
 * is set, runs the layout. Nothing here repeats by itself, so a changed canvas position or screen
 * size takes effect at the next RefreshCanvas.
 */
#include "game/ui/widgets/Object3DCanvas.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"

void Object3DCanvasItem::Init() {
    if (auto* filter = GetGameObject().GetComponent<engine::MeshFilter>(); filter && filter->SharedMesh()) {
        // Extents are half sizes: (0.5, 1) gives a Size of (1, 2).
        const engine::Vector3 extents = filter->SharedMesh()->GetBounds().extents;
        Size = {extents.x * 2, extents.y * 2};
    } else if (auto* sprite = GetGameObject().GetComponent<engine::SpriteRenderer>(); sprite && sprite->GetSprite()) {
        Size = sprite->GetSprite()->Size();
    } else {
        Size = {1, 1};
    }
}

void Object3DCanvasItem::SetPosition(const engine::Vector3& position) {
    GetTransform().SetPosition(position);
    _currentPosition = position;
}

void Object3DCanvas::Init() {
    if (_camera) {
        RefreshCanvas();
        return;
    }
    // The main camera becomes the canvas's own: the next Init lays the items out.
    if (engine::Camera* main = engine::Camera::Main()) {
        _camera.Reset(main);
        GetTransform().SetPosition(main->GetTransform().Position());
    }
}

void Object3DCanvas::RefreshCanvas() {
    // Both resolution sides are divisors below.
    if (!_camera || _resolution.x == 0 || _resolution.y == 0) return;
    const float w = static_cast<float>(engine::DeviceFacts::ScreenWidth());
    const float h = static_cast<float>(engine::DeviceFacts::ScreenHeight());
    // One depth serves all items, taken from the canvas's own position; an item's own z is not
    // used.
    const float depth = _camera->WorldToScreenPoint(GetTransform().Position()).z;
    std::vector<Object3DCanvasItem*> items;
    GetGameObject().GetComponentsInChildren(items);
    for (Object3DCanvasItem* item : items) {
        // An inactive item keeps its old place until a refresh that finds it active.
        if (!item->GetGameObject().ActiveInHierarchy()) continue;
        const engine::Vector3& at = item->PositionOnCanvas();
        // On a 960 x 540 screen with the default resolution, (960, 540) becomes (480, 270).
        const engine::Vector3 screen{at.x * w / _resolution.x, at.y * h / _resolution.y, depth};
        item->SetPosition(_camera->ScreenToWorldPoint(screen));
    }
}
