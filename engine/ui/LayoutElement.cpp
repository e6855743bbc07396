/*
 * Stores size overrides for one object and merges the sizes offered by all its layout components.
 * Each setter asks LayoutRebuilder for a new layout, even when the value is the same. GetSizes
 * later reads the stored values back through ILayoutElement, alongside those of the object's other
 * enabled components.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::Changed() { LayoutRebuilder::MarkLayoutForRebuild(*this); }

void LayoutElement::SetIgnoreLayout(bool ignore) {
    _ignoreLayout = ignore;
    Changed();
}

void LayoutElement::SetMinSize(float width, float height) {
    _minWidth = width;
    _minHeight = height;
    Changed();
}

void LayoutElement::SetPreferredSize(float width, float height) {
    _preferredWidth = width;
    _preferredHeight = height;
    Changed();
}

void LayoutElement::SetFlexibleSize(float width, float height) {
    _flexibleWidth = width;
    _flexibleHeight = height;
    Changed();
}

LayoutSizes LayoutElement::GetLayoutSizes(int axis) const {
    return axis == 0 ? LayoutSizes{_minWidth, _preferredWidth, _flexibleWidth}
                     : LayoutSizes{_minHeight, _preferredHeight, _flexibleHeight};
}

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    LayoutSizes sizes;
    // Minimum, preferred and flexible compete separately. If a component of priority 1 gives
    // minimum 50 and preferred -1, and one of priority 0 gives preferred 120, the result is 50 and
    // 120. A size nobody sets stays 0.
    int priority[3] = {-1000000, -1000000, -1000000};
    float* values[3] = {&sizes.Min, &sizes.Preferred, &sizes.Flexible};
    for (const auto& component : rect.GetGameObject().Components()) {
        auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || !component->IsActiveAndEnabled()) continue;
        const LayoutSizes given = element->GetLayoutSizes(axis);
        const float offered[3] = {given.Min, given.Preferred, given.Flexible};
        const int p = element->LayoutPriority();
        for (int i = 0; i < 3; ++i) {
            if (offered[i] < 0.0f) continue;  // not set by this component
            if (p > priority[i]) {
                priority[i] = p;
                *values[i] = offered[i];
            } else if (p == priority[i]) {
                *values[i] = Mathf::Max(*values[i], offered[i]);
            }
        }
    }
    // The two may come from different components, so a minimum of 150 can meet a preferred 120;
    // the result is then 150.
    sizes.Preferred = Mathf::Max(sizes.Preferred, sizes.Min);
    return sizes;
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const LayoutElement* element = rect.GetGameObject().GetComponent<LayoutElement>();
    // A disabled element has no say, so its object is laid out again.
    return element && element->IsActiveAndEnabled() && element->IgnoreLayout();
}

}  // namespace engine
