/*
 * Turns each pointer's state into enter, exit, press, drag, release and click calls on objects.
 * ReadInput raycasts every pointer against the canvases' graphics and then the colliders, and the
 * front hit drives press, drag, release and hover in that order. What spans frames, such as the
 * pressed and dragged objects, is kept in one PointerEventData per pointer id. Handlers may
 * destroy objects, so these are held by handle and read again between calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/HookFailures.h"
#include "engine/core/InsertionSort.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColliderRaycaster.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

/// Execute with each handler's call guarded: a failing one is logged and the rest still hear.
template <class T, class Call>
bool Send(GameObject* target, Call call) {
    return EventSystem::Execute<T>(
        target, [&call](T& handler) { HookFailures::Guard(typeid(handler), typeid(T), [&] { call(handler); }); });
}

// Sibling indices from the root; root objects order by creation.
std::array<int, 12> HierarchyKey(const Transform& node) {
    std::array<int, 12> path{};
    const Transform* chain[12];
    int depth = 0;
    for (const Transform* t = &node; t && depth < 12; t = t->Parent()) chain[depth++] = t;
    // The chain was gathered from the node upwards; reading it backwards puts the topmost entry
    // first, so comparing two keys is decided at the highest level where they differ.
    for (int i = 0; i < depth; ++i) {
        const Transform* t = chain[depth - 1 - i];
        path[static_cast<size_t>(i)] = t->Parent() ? t->GetSiblingIndex() : t->GetGameObject().InstanceId();
    }
    return path;
}

// A null node has no ancestors, so the answer is false and the enter and exit walks then run to
// the root.
bool IsAncestorOrSelf(const Transform* ancestor, const Transform* node) {
    for (const Transform* t = node; t; t = t->Parent())
        if (t == ancestor) return true;
    return false;
}

float ViewDepthOf(const Canvas& canvas) {
    const Camera* camera = canvas.ViewCamera();
    // A canvas with no camera counts as in front of every camera's view.
    return camera ? camera->Depth() : std::numeric_limits<float>::infinity();
}

}  // namespace

EventSystem& EventSystem::Current() { return World::Current().System<EventSystem>(); }

void EventSystem::OnWorldClearing() {
    _pointers.clear();
    _selected.Reset();
}

void EventSystem::ReadInput() {
    if (!_source) return;
    // Hits are tested against canvas rectangles, which must match the screen before any pointer is
    // processed.
    Canvas::RefreshAll();
    // Runs parallel to _pointers: DataFor ticks off each pointer reported this frame, and the
    // unticked ones are treated as gone.
    _seen.assign(_pointers.size(), false);
    const int count = _source->PointerCount();
    for (int i = 0; i < count; ++i) ProcessPointer(_source->GetPointer(i));
    // Pointers that went away (a lifted finger) leave what they were over.
    for (size_t i = 0; i < _seen.size(); ++i)
        if (!_seen[i]) LeaveAll(_pointers[i]);
    _source->EndFrame();
}

PointerEventData& EventSystem::DataFor(int pointerId) {
    for (size_t i = 0; i < _pointers.size(); ++i)
        if (_pointers[i].PointerId == pointerId) {
            if (i < _seen.size()) _seen[i] = true;
            return _pointers[i];
        }
    PointerEventData data;
    data.PointerId = pointerId;
    // Growing the vector can move its elements, so a reference returned earlier must not be kept
    // across this call.
    _pointers.push_back(data);
    _seen.push_back(true);
    return _pointers.back();
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    for (const PointerEventData& data : _pointers)
        if (data.PointerId == pointerId) return &data;
    return nullptr;
}

void EventSystem::ProcessPointer(const PointerState& state) {
    PointerEventData& data = DataFor(state.Id);
    data.Delta = state.Position - data.Position;
    data.Position = state.Position;
    data.Used = false;
    RaycastAll(state.Position, _hits);
    // Added after the graphics were sorted, so a collider is the front hit only when no graphic
    // was hit.
    for (const ColliderRaycaster* raycaster : ColliderRaycaster::All()) raycaster->Raycast(state.Position, _hits);
    // Copied out before any handler runs, because IsPointerOverGameObject refills _hits.
    data.PointerCurrentRaycast = _hits.empty() ? RaycastResult{} : _hits.front();
    // Handlers may destroy what the pointer is over at once: every use re-reads the handle.
    const Ref<GameObject> over(data.PointerCurrentRaycast.Object);

    if (state.Down) {
        // A press begins without movement; a finger landing elsewhere would otherwise report the
        // jump from the stored position.
        data.Delta = Vector2::Zero();
        ProcessPress(data, over);
    }
    // The release frame still counts as drag movement. With Down and Up in one frame, press and
    // release both run, so a quick tap is not lost.
    if (state.Held || state.Up) ProcessDrag(data);
    if (state.Up) ProcessRelease(data, over);
    HandleEnterExit(data, over.Get());
}

void EventSystem::ProcessPress(PointerEventData& data, const Ref<GameObject>& over) {
    data.Pressed = true;
    data.EligibleForClick = true;
    data.Dragging = false;
    data.PressPosition = data.Position;
    data.PointerPressRaycast = data.PointerCurrentRaycast;
    // Sent ahead of the press, so a touch that lands directly on an object enters it before
    // pressing it.
    HandleEnterExit(data, over.Get());

    // Pressing elsewhere deselects; a selectable takes the selection in its own down handler.
    if (GetEventHandler<ISelectHandler>(over.Get()) != _selected.Get()) SetSelectedGameObject(nullptr);

    Ref<GameObject> pressed(GetEventHandler<IPointerDownHandler>(over.Get()));
    Send<IPointerDownHandler>(pressed.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that only handles clicks still has to be remembered, since the release compares
    // against it.
    if (!pressed) pressed.Reset(GetEventHandler<IPointerClickHandler>(over.Get()));

    const float now = World::Current().Time().UnscaledTime;
    data.ClickCount = pressed && pressed == data.PointerPress && now - data.ClickTime < 0.3f ? data.ClickCount + 1 : 1;
    data.ClickTime = now;
    data.PointerPress = pressed;
    data.RawPointerPress.Reset(over.Get());
    // Looked up apart from the press, so a button inside a scrolling parent can take the press
    // while the parent takes the drag.
    data.PointerDrag.Reset(GetEventHandler<IDragHandler>(over.Get()));
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* dragged = data.PointerDrag.Get();
    if (!data.Pressed || !dragged) return;
    if (!data.Dragging) {
        const Vector2 moved = data.Position - data.PressPosition;
        // Squares are compared to avoid a root. With a threshold of 10, a move of (6, 7) gives 85
        // and waits, while (6, 8) gives 100 and starts the drag.
        if (moved.SqrMagnitude() < _dragThreshold * _dragThreshold) return;
        Send<IBeginDragHandler>(GetEventHandler<IBeginDragHandler>(dragged),
                                [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.Dragging = true;
    }
    // A drag is no click: the pressed object hears its release now.
    if (GameObject* pressed = data.PointerPress.Get(); pressed && pressed != data.PointerDrag.Get()) {
        Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.PointerPress.Reset();
        data.RawPointerPress.Reset();
    }
    // An object that is both pressed and dragged keeps its press until the release, but it gets no
    // click.
    data.EligibleForClick = false;
    // Read again because the begin handler may have destroyed the dragged object.
    Send<IDragHandler>(data.PointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::ProcessRelease(PointerEventData& data, const Ref<GameObject>& over) {
    // Up comes before click, and click before the end of a drag. The press is read anew for each,
    // so an object destroyed in its up handler gets no click.
    Send<IPointerUpHandler>(data.PointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (data.PointerPress && data.EligibleForClick &&
        GetEventHandler<IPointerClickHandler>(over.Get()) == data.PointerPress.Get())
        Send<IPointerClickHandler>(data.PointerPress.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.Dragging)
        Send<IEndDragHandler>(GetEventHandler<IEndDragHandler>(data.PointerDrag.Get()),
                              [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.Pressed = false;
    data.Dragging = false;
    data.EligibleForClick = false;
    data.PointerPress.Reset();
    data.RawPointerPress.Reset();
    data.PointerDrag.Reset();
}

// Moving from one button to its sibling exits the first and enters the second, while their shared
// parent hears nothing. Both walks go from the object upwards.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* entered) {
    GameObject* old = data.PointerEnter.Get();
    if (old == entered) return;
    const Ref<GameObject> oldRef(old), enteredRef(entered);
    // Exits from the old object up to the first ancestor the new one shares.
    for (Transform* t = old ? &old->GetTransform() : nullptr;
         t && !IsAncestorOrSelf(t, enteredRef ? &enteredRef->GetTransform() : nullptr);) {
        // The parent is taken before the call, since the handler may destroy this object; if the
        // parent goes too, the walk ends.
        Ref<Transform> next(t->Parent());
        Send<IPointerExitHandler>(&t->GetGameObject(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        t = next.Get();
    }
    // An exit handler may have destroyed either object.
    entered = enteredRef.Get();
    // Recorded before the enter calls, so a handler that looks at the data finds the new object.
    data.PointerEnter.Reset(entered);
    const Transform* oldTransform = oldRef ? &oldRef->GetTransform() : nullptr;
    for (Transform* t = entered ? &entered->GetTransform() : nullptr; t && !IsAncestorOrSelf(t, oldTransform);) {
        Ref<Transform> next(t->Parent());
        Send<IPointerEnterHandler>(&t->GetGameObject(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        t = next.Get();
    }
}

void EventSystem::LeaveAll(PointerEventData& data) {
    if (data.Pressed) {
        data.PointerCurrentRaycast = {};
        // Released over nothing: the pressed object hears its up and a drag its end, but no click
        // matches.
        ProcessRelease(data, {});
    }
    HandleEnterExit(data, nullptr);
}

void EventSystem::CollectCanvases() {
    _roots.clear();
    for (Canvas* canvas : Canvas::All())
        if (canvas->IsRootCanvas() && canvas->GetRenderMode() != RenderMode::WorldSpace) _roots.push_back(canvas);
    // Drawn first is hit last: earlier views, low sorting orders, further planes of one camera,
    // then earlier in the hierarchy.
    InsertionSort(_roots.begin(), _roots.end(), [](Canvas* a, Canvas* b) {
        // Views are compared first, so sorting orders only decide between canvases of equal view
        // depth.
        if (ViewDepthOf(*a) != ViewDepthOf(*b)) return ViewDepthOf(*a) < ViewDepthOf(*b);
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        if (a->ViewCamera() && a->PlaneDistance() != b->PlaneDistance()) return a->PlaneDistance() > b->PlaneDistance();
        return HierarchyKey(a->GetTransform()) < HierarchyKey(b->GetTransform());
    });
}

void EventSystem::WalkGraphics(Transform& node, Vector2 point, const RaycastResult& hit, int& depth,
                               std::vector<RaycastResult>& out) {
    GameObject& object = node.GetGameObject();
    // An inactive object hides its whole subtree from the pointer.
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        // Counted for graphics that take no raycasts too, and carried on across canvases, so the
        // number follows the order of the walk: parents before children, earlier siblings before
        // later ones.
        ++depth;
        if (!graphic->RaycastTarget() || !graphic->HitsPoint(point)) continue;
        // These tests look beyond the graphic itself, so they are left for graphics already known
        // to be under the point.
        if (!CanvasGroup::AllowsRaycasts(node) || !Mask::PassesMasks(node, point)) continue;
        RaycastResult& result = out.emplace_back(hit);
        result.Object = &object;
        result.Target = graphic;
        result.HitCanvas = graphic->GetCanvas();
        // A nested canvas supplies its own order, which is how an open dropdown list beats
        // graphics that come later in the walk.
        result.SortingOrder = result.HitCanvas ? result.HitCanvas->SortingOrder() : 0;
        result.Depth = depth;
    }
    for (Transform* child : node.Children()) WalkGraphics(*child, point, hit, depth, out);
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) {
    out.clear();
    CollectCanvases();
    int depth = 0;
    for (Canvas* canvas : _roots) {
        Vector2 point;
        if (!canvas->ScreenToCanvasPoint(screenPoint, point)) continue;
        RaycastResult hit;
        hit.ViewDepth = ViewDepthOf(*canvas);
        hit.ScreenPosition = screenPoint;
        WalkGraphics(canvas->GetTransform(), point, hit, depth, out);
    }
    // The reverse of the drawing order, so the front hit is what was drawn last: order 5 at depth
    // 3 beats order 0 at depth 40 in the same view.
    InsertionSort(out.begin(), out.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.ViewDepth != b.ViewDepth) return a.ViewDepth > b.ViewDepth;
        if (a.SortingOrder != b.SortingOrder) return a.SortingOrder > b.SortingOrder;
        return a.Depth > b.Depth;
    });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    if (!_source) return false;
    const int count = _source->PointerCount();
    for (int i = 0; i < count; ++i) {
        const PointerState state = _source->GetPointer(i);
        // A negative id matches any pointer. Only graphics are tested here, so a collider under
        // the pointer does not count.
        if (pointerId >= 0 && state.Id != pointerId) continue;
        RaycastAll(state.Position, _hits);
        if (!_hits.empty()) return true;
    }
    return false;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    GameObject* old = _selected.Get();
    if (old == selected) return;
    // Stored before either call, so the deselect handler already sees the new selection.
    _selected.Reset(selected);
    Send<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
    // Read back from the handle, because the deselect handler may have destroyed the new object.
    Send<ISelectHandler>(_selected.Get(), [](ISelectHandler& h) { h.OnSelect(); });
}

}  // namespace engine
