#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Camera;
}

/// Every collider on the camera's ray through the pointer, nearest to the camera first (equal
/// distances keep the physics order). The list is kept, so a steady caller allocates nothing.
class PointerHits {
public:
    /// Rebuilds the list for the pointer's current position; empty without a camera.
    void Cast(const engine::Camera* camera);
    size_t Count() const { return _hits.size(); }
    /// The pointer is over a UI element that takes pointer events (a window, a button of the
    /// in-level display, the loading cover): a press there is the UI's, never a level object's.
    static bool OverUi();
    /// The nearest component implementing I on hit `index`'s object or one of its ancestors.
    template <class I>
    I* CandidateAt(size_t index) const;

private:
    std::vector<engine::RaycastHit> _hits;
};

template <class I>
I* PointerHits::CandidateAt(size_t index) const {
    const engine::Collider* collider = _hits[index].collider;
    for (engine::Transform* t = collider ? &collider->GetTransform() : nullptr; t; t = t->Parent())
        for (const auto& component : t->GetGameObject().Components())
            if (auto* candidate = dynamic_cast<I*>(component.get())) return candidate;
    return nullptr;
}
