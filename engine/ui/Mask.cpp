/*
 * Tests a screen point against the masks from a node up to its root, stopping at the first that
 * excludes it. A mask without a RectTransform excludes nothing.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Mask::PassesMasks(const Transform& node, Vector2 screenPoint) {
    for (const Transform* t = &node; t; t = t->Parent()) {
        const Mask* mask = t->GetGameObject().GetComponent<Mask>();
        if (!mask || !mask->IsActiveAndEnabled()) continue;
        auto* rect = dynamic_cast<const RectTransform*>(t);
        if (rect && !rect->ContainsScreenPoint(screenPoint)) return false;
    }
    return true;
}

}  // namespace engine
