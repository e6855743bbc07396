/*
 * Finds the sorting group that governs a renderer by walking from its own object up through its
 * parents; a disabled group is passed over, not a stop.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

const SortingGroup* SortingGroup::Of(const Renderer& renderer) {
    if (_enabled <= 0) return nullptr;
    for (const Transform* t = &renderer.GetTransform(); t; t = t->Parent())
        if (const auto* group = t->GetGameObject().GetComponent<SortingGroup>(); group && group->IsActiveAndEnabled())
            return group;
    return nullptr;
}

}  // namespace engine
