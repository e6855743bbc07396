#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Mathf.h"

namespace engine {

class Transform;

/// Fades and gates a UI subtree: its alpha multiplies the drawn colours, `Interactable` off
/// makes the controls inside ignore input, `BlocksRaycasts` off lets the pointer pass through.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    /// Stops the walk up: groups above this one do not apply.
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    /// The groups on `node` and above (up to one that ignores its parents) allow each.
    static bool AllowsRaycasts(const Transform& node);
    static bool AllowsInteraction(const Transform& node);
    /// The product of the alphas that apply to `node`.
    static float CombinedAlpha(const Transform& node);

    template <class V>
    void Fields(V& v) {
        v("_alpha", _alpha);
        v("_interactable", _interactable);
        v("_blocksRaycasts", _blocksRaycasts);
        v("_ignoreParentGroups", _ignoreParentGroups);
    }

private:
    template <class Visit>
    static void ForEachGroup(const Transform& node, Visit visit);

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
