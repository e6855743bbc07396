#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<Ref<RectTransform>>& Pending() {
    static std::vector<Ref<RectTransform>> pending;
    return pending;
}

template <class T>
T* Enabled(const RectTransform& rect) {
    T* component = rect.GetGameObject().GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

RectTransform* AsRect(Transform* t) { return dynamic_cast<RectTransform*>(t); }

// Sizes are gathered children first, so a group knows what its nested groups need.
void Calculate(RectTransform& rect, int axis) {
    LayoutGroup* group = Enabled<LayoutGroup>(rect);
    if (!group) return;
    for (Transform* child : rect.Children())
        if (RectTransform* childRect = AsRect(child)) Calculate(*childRect, axis);
    group->CalculateLayoutInput(axis);
}

// Placement goes parents first: a fitter sizes its own rectangle before its group fills it.
void Control(RectTransform& rect, int axis) {
    ContentSizeFitter* fitter = Enabled<ContentSizeFitter>(rect);
    LayoutGroup* group = Enabled<LayoutGroup>(rect);
    if (!fitter && !group) return;
    if (fitter) fitter->SetLayout(axis);
    if (group) group->SetLayout(axis);
    for (Transform* child : rect.Children())
        if (RectTransform* childRect = AsRect(child)) Control(*childRect, axis);
}

bool IsController(const RectTransform& rect) { return Enabled<LayoutGroup>(rect) || Enabled<ContentSizeFitter>(rect); }

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root, axis);
        Control(root, axis);
    }
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    // The layout root is the highest rectangle of the unbroken chain of groups above.
    RectTransform* root = IsController(rect) ? &rect : nullptr;
    for (RectTransform* parent = AsRect(rect.Parent()); parent && Enabled<LayoutGroup>(*parent);
         parent = AsRect(parent->Parent()))
        root = parent;
    if (!root) return;
    for (const Ref<RectTransform>& pending : Pending())
        if (pending.Get() == root) return;
    Pending().emplace_back(root);
}

void LayoutRebuilder::MarkLayoutForRebuild(Component& component) {
    if (auto* rect = dynamic_cast<RectTransform*>(&component.GetTransform())) MarkLayoutForRebuild(*rect);
}

void LayoutRebuilder::RebuildPending() {
    if (Pending().empty()) return;
    // Two lists trade places, so a rebuild may ask for more and neither loses its storage.
    static std::vector<Ref<RectTransform>> roots;
    roots.swap(Pending());
    for (const Ref<RectTransform>& root : roots)
        if (RectTransform* rect = root.Get(); rect && rect->GetGameObject().ActiveInHierarchy())
            ForceRebuildLayoutImmediate(*rect);
    roots.clear();
}

}  // namespace engine
