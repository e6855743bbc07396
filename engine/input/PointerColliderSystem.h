#pragma once

#include <string_view>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class Collider;
class Component;
class GameObject;

/// Sends IPointerColliderHandler calls for the primary pointer. Runs after the input and the
/// UI event system.
class PointerColliderSystem : public FrameSystem {
public:
    /// Layer 2 is never hit by the pointer.
    static constexpr int IgnoreRaycastLayer = 2;
    /// The layer mask of every pointer ray.
    static constexpr int PointerLayers = ~(1 << IgnoreRaycastLayer);

    /// The ray into the scene through a screen point; false when there is no view to cast
    /// through. The render layer gives the main camera's (input sits below the cameras).
    using PointerRay = bool (*)(const Vector3& screen, Ray& ray);
    static void SetPointerRay(PointerRay ray) { _pointerRay = ray; }

    void Run(FramePhase, float) override { ReadInput(); }
    void ReadInput();

private:
    /// The collider under the pointer seen through the pointer ray, or null.
    Collider* ColliderUnderPointer() const;
    template <class Call>
    void Send(GameObject& object, std::string_view hook, Call call);

    /// Enter and exit for the collider the pointer is over now.
    void TrackHover(Collider* under);

    Ref<Collider> _pressed;
    Ref<GameObject> _pressedObject;
    Ref<Collider> _hovered;
    Ref<GameObject> _hoveredObject;
    std::vector<Ref<Component>> _scratch;
    inline static PointerRay _pointerRay = nullptr;
};

}  // namespace engine
