#pragma once

#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Component;
class GameObject;

/// Sends IPointerColliderHandler calls for the primary pointer. Runs right after InputSystem.
class PointerColliderSystem : public FrameSystem {
public:
    /// Layer 2 is never hit by the pointer.
    static constexpr int IgnoreRaycastLayer = 2;

    void Run(FramePhase, float) override { ReadInput(); }
    void ReadInput();

private:
    /// The collider under the pointer seen through the main camera, or null.
    Collider* ColliderUnderPointer() const;
    template <class Call>
    void Send(GameObject& object, Call call);

    Ref<Collider> _pressed;
    Ref<GameObject> _pressedObject;
    std::vector<Ref<Component>> _scratch;
};

}  // namespace engine
