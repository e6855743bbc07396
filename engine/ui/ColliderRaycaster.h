#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector2.h"

namespace engine {

struct RaycastResult;

/// Lets the event system see the colliders under a pointer through the camera on its own
/// object: the nearest collider on the layers of `_eventMask` joins the pointer's hits, below
/// every UI element. Without one the event system sees only canvases.
class ColliderRaycaster : public Behaviour {
public:
    /// Layer 2 ("Ignore Raycast") is left out unless the mask names it.
    int EventMask() const { return _eventMask; }
    void SetEventMask(int mask) { _eventMask = mask; }

    /// The enabled raycasters, in the order they were enabled.
    static const std::vector<ColliderRaycaster*>& All();
    /// Appends the nearest collider hit through this camera at the screen point, if any.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& out) const;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_eventMask", _eventMask);
    }

private:
    int _eventMask = ~(1 << 2);
};

}  // namespace engine
