#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"

namespace engine {

class Canvas;
class Graphic;

enum class PointerButton { Left, Right, Middle };

/// One UI element under the pointer. Valid for the frame it was found in.
struct RaycastResult {
    GameObject* Object = nullptr;
    Graphic* Target = nullptr;
    Canvas* HitCanvas = nullptr;
    /// The depth of the camera its canvas is seen through; overlay canvases, drawn over every
    /// camera, are the highest.
    float ViewDepth = 0;
    int SortingOrder = 0;
    /// Drawing order over all canvases: higher is drawn later, on top.
    int Depth = 0;
    Vector2 ScreenPosition;

    bool IsValid() const { return Object != nullptr; }
    int Layer() const { return Object ? Object->Layer() : 0; }
};

/// What the event system knows of one pointer, handed to every UI handler.
struct PointerEventData {
    int PointerId = 0;
    PointerButton Button = PointerButton::Left;
    /// Screen pixels from the lower left.
    Vector2 Position;
    /// Movement since the last frame.
    Vector2 Delta;
    Vector2 PressPosition;
    /// The object the pointer is over (the top hit).
    Ref<GameObject> PointerEnter;
    /// The object that took the press (handles down or click), until release.
    Ref<GameObject> PointerPress;
    /// The object under the pointer at the press, handler or not.
    Ref<GameObject> RawPointerPress;
    /// The object that handles the drag of this press.
    Ref<GameObject> PointerDrag;
    RaycastResult PointerCurrentRaycast;
    RaycastResult PointerPressRaycast;
    bool Dragging = false;
    /// Still a click: released on the pressed object without a drag.
    bool EligibleForClick = false;
    int ClickCount = 0;
    float ClickTime = 0.0f;
    bool Pressed = false;
    /// A handler set it to stop further handling by others.
    bool Used = false;

    void Use() { Used = true; }
};

}  // namespace engine
