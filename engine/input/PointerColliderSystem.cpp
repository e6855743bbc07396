/*
 * Casts a ray through the pointer each frame and turns what it hits into hover, press, drag and
 * release calls on the handlers of the hit object. Hover is updated first and the press reuses its
 * collider. The pressed object is remembered until release, so drag and up reach it even when the
 * pointer has moved elsewhere.
 */
#include "engine/input/PointerColliderSystem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/HookFailures.h"
#include "engine/core/World.h"
#include "engine/input/IPointerColliderHandler.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider* PointerColliderSystem::ColliderUnderPointer() const {
    Ray ray;
    // No ray function, no view or no physics world all mean that nothing is under the pointer.
    if (!_pointerRay || !_pointerRay(Input::MousePosition(), ray) || !World::Current().FindSystem<PhysicsWorld>())
        return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, Physics::Infinity, PointerLayers)) return nullptr;
    return hit.collider;
}

template <class Call>
void PointerColliderSystem::Send(GameObject& object, std::string_view hook, Call call) {
    // Handlers may add, remove or destroy components while they are called.
    _scratch.clear();
    for (auto& component : object.Components()) _scratch.emplace_back(component.get());
    for (Ref<Component>& ref : _scratch) {
        Component* component = ref.Get();
        // Checked just before each call, because an earlier handler may have destroyed or disabled
        // this component.
        if (!component || !component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<IPointerColliderHandler*>(component))
            HookFailures::Guard(typeid(*component), hook, [&] { call(*handler); });
    }
}

void PointerColliderSystem::TrackHover(Collider* under) {
    // A null collider matches a hovered one that is gone, yet its object may remain; the second
    // test lets that object still get its exit.
    if (_hovered.Get() == under && (under || !_hoveredObject)) return;
    if (GameObject* left = _hoveredObject.Get())
        Send(*left, "OnMouseExit", [](IPointerColliderHandler& h) { h.OnMouseExit(); });
    _hovered.Reset(under);
    _hoveredObject.Reset(under ? &under->GetGameObject() : nullptr);
    if (GameObject* entered = _hoveredObject.Get())
        Send(*entered, "OnMouseEnter", [](IPointerColliderHandler& h) { h.OnMouseEnter(); });
}

void PointerColliderSystem::ReadInput() {
    TrackHover(ColliderUnderPointer());
    if (Input::GetMouseButtonDown(0)) {
        // Read again from the Ref, as an enter or exit handler may have destroyed the collider.
        Collider* collider = _hovered.Get();
        _pressed.Reset(collider);
        _pressedObject.Reset(collider ? &collider->GetGameObject() : nullptr);
        if (collider)
            Send(collider->GetGameObject(), "OnMouseDown", [](IPointerColliderHandler& h) { h.OnMouseDown(); });
        // Drag starts on the frame after the press.
        return;
    }
    GameObject* pressed = _pressedObject.Get();
    if (!pressed) return;
    if (Input::GetMouseButton(0)) {
        Send(*pressed, "OnMouseDrag", [](IPointerColliderHandler& h) { h.OnMouseDrag(); });
    } else if (Input::GetMouseButtonUp(0)) {
        // Decided before OnMouseUp runs, since that handler may move or destroy the collider.
        const bool over = _pressed && ColliderUnderPointer() == _pressed.Get();
        Send(*pressed, "OnMouseUp", [](IPointerColliderHandler& h) { h.OnMouseUp(); });
        // The object is tested again because OnMouseUp may have destroyed it.
        if (over && _pressedObject)
            Send(*pressed, "OnMouseUpAsButton", [](IPointerColliderHandler& h) { h.OnMouseUpAsButton(); });
        _pressed.Reset();
        _pressedObject.Reset();
    }
}

}  // namespace engine
