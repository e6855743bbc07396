/*
 * Answers whether a node takes raycasts, whether it takes interaction and how faded it is, by
 * walking from the node to the root and combining the groups met.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

template <class Visit>
void CanvasGroup::ForEachGroup(const Transform& node, Visit visit) {
    for (const Transform* t = &node; t; t = t->Parent()) {
        const CanvasGroup* group = t->GetGameObject().GetComponent<CanvasGroup>();
        if (!group) continue;
        // The flag is tested after the visit, so a group that ignores its parents still counts
        // itself.
        if (!visit(*group) || group->_ignoreParentGroups) return;
    }
}

bool CanvasGroup::AllowsRaycasts(const Transform& node) {
    bool allowed = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { return allowed = g._blocksRaycasts; });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const Transform& node) {
    bool allowed = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { return allowed = g._interactable; });
    return allowed;
}

float CanvasGroup::CombinedAlpha(const Transform& node) {
    float alpha = 1.0f;
    ForEachGroup(node, [&](const CanvasGroup& g) {
        // Nested fades multiply: 0.5 inside 0.5 gives 0.25.
        alpha *= g._alpha;
        return true;
    });
    return alpha;
}

}  // namespace engine
